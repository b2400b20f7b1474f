/*
 * Registers the clip with its scene's RenderWorld while enabled, and does nothing when the scene
 * has none.
 */
#include "engine/render/ClipRect.h"

#include "engine/render/RenderWorld.h"

namespace Engine {

void ClipRect::OnEnable() {
    if (RenderWorld* world = RenderWorld::Of(GetScene())) {
        world->Add(*this);
    }
}

void ClipRect::OnDisable() {
    if (RenderWorld* world = RenderWorld::Of(GetScene())) {
        world->Remove(*this);
    }
}

}  // namespace Engine
