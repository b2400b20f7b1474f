#pragma once

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace Engine {

// A rectangle in its object's space that catches the pointer for the object's
// components (IPointerDownHandler and the rest). Where colliders overlap, the
// one nearest the camera (smallest world z) wins, then the newest.
class BoxCollider final : public Component {
public:
    // Local units; a zero size when the collider wakes takes the size of a sprite on the object.
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }
    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset) { _offset = offset; }
    // Fits the rectangle to the object's sprite; false when it has none.
    bool FitToSprite();

    // True when the world point lies inside the rectangle.
    bool ContainsWorldPoint(Vector2 world) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 _size;
    Vector2 _offset;
};

}  // namespace Engine
