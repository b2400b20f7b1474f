/*
 * Registers a renderer with its scene's world while it is enabled, and numbers renderers as they
 * are constructed to settle ties in drawing order.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderWorld.h"

namespace Engine {

namespace {
std::uint64_t NextCreationOrder() {
    static std::uint64_t next = 0;
    return ++next;
}
}  // namespace

Renderer::Renderer() : _creationOrder(NextCreationOrder()) {}

void Renderer::OnEnable() {
    if (RenderWorld* world = RenderWorld::Of(GetScene())) {
        world->Add(*this);
    }
}

void Renderer::OnDisable() {
    if (_world) {
        _world->Remove(*this);
    }
}

}  // namespace Engine
