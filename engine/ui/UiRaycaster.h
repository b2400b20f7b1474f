#pragma once

#include "engine/input/PointerEvents.h"

namespace Engine {

class RenderWorld;

// Finds the user-interface element under the pointer: the canvases of a
// render world, the one drawn last first.
class UiRaycaster final : public IPointerRaycaster {
public:
    explicit UiRaycaster(const RenderWorld& world) : _world(world) {}

    int RaycastOrder() const override { return 0; }
    bool IsUserInterface() const override { return true; }
    GameObject* Raycast(Vector2 screenPosition) const override;

private:
    const RenderWorld& _world;
};

}  // namespace Engine
