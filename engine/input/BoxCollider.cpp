/*
 * Sizes a rectangle from a sprite, tests world points against it, and keeps the collider
 * registered with the scene's event system while it is enabled.
 */
#include "engine/input/BoxCollider.h"

#include "engine/input/EventSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace Engine {

bool BoxCollider::FitToSprite() {
    const auto* renderer = GetGameObject().GetComponent<SpriteRenderer>();
    if (!renderer || !renderer->GetSprite()) {
        return false;
    }
    const Rect bounds = renderer->LocalBounds();
    _size = {bounds.Width, bounds.Height};
    _offset = bounds.Center();
    return true;
}

bool BoxCollider::ContainsWorldPoint(Vector2 world) const {
    // The point goes into local space, so the box follows its object's transform. Subtracting the
    // offset centres it on zero.
    const Vector2 local = RenderWorld::WorldMatrix(GetGameObject()).Inverse().Apply(world) - _offset;
    // Edges count as inside, and a negative size acts as its absolute value.
    return std::abs(local.X) <= std::abs(_size.X) * 0.5F && std::abs(local.Y) <= std::abs(_size.Y) * 0.5F;
}

void BoxCollider::Awake() {
    if (_size == Vector2{}) {
        FitToSprite();
    }
}

void BoxCollider::OnEnable() {
    if (EventSystem* events = EventSystem::Of(GetScene())) {
        events->Add(*this);
    }
}

void BoxCollider::OnDisable() {
    if (EventSystem* events = EventSystem::Of(GetScene())) {
        events->Remove(*this);
    }
}

}  // namespace Engine
