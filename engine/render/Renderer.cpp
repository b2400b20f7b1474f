/*
 * Registers a renderer with its scene's world while enabled; a scene without one is simply
 * skipped.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderWorld.h"

namespace Engine {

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
