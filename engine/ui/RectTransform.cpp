/*
 * Lays a rectangle out from its anchors, pivot and size delta, and keeps the object's Transform in
 * step with it. The size is computed afresh on each request, while the position lives in the
 * Transform and is read relative to the stored reference point. Sync moves both together, so it
 * has to run before an anchored position is read or written.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"

namespace Engine {

// With a parent from X -100 to 100, anchors 0.25 and 0.75, pivot 0 and size delta -20, the anchors
// lie at -50 and 50, the width is 80 and the reference is -50.
RectTransform::Placement RectTransform::Place(const Rect& parentRect, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                                              Vector2 sizeDelta) {
    const Vector2 parentSize{parentRect.Width, parentRect.Height};
    const Vector2 lower{parentRect.X + anchorMin.X * parentSize.X, parentRect.Y + anchorMin.Y * parentSize.Y};
    const Vector2 upper{parentRect.X + anchorMax.X * parentSize.X, parentRect.Y + anchorMax.Y * parentSize.Y};
    Placement placement;
    placement.Size = {upper.X - lower.X + sizeDelta.X, upper.Y - lower.Y + sizeDelta.Y};
    placement.Reference = {lower.X + (upper.X - lower.X) * pivot.X, lower.Y + (upper.Y - lower.Y) * pivot.Y};
    return placement;
}

Rect RectTransform::ParentRect() const {
    Vector2 shift;
    const GameObject* child = &GetGameObject();
    for (const GameObject* parent = child->Parent(); parent; parent = parent->Parent()) {
        if (const auto* rect = parent->GetComponent<RectTransform>()) {
            // This asks the ancestor for its own parent's rectangle in turn, so the walk continues
            // up to the root.
            const Rect found = rect->LocalRect();
            return {found.X - shift.X, found.Y - shift.Y, found.Width, found.Height};
        }
        // A plain object in between passes the rectangle on, measured from its own origin.
        shift += parent->GetTransform().LocalPosition().XY();
        child = parent;
    }
    return {};
}

Rect RectTransform::LocalRect(const Rect& parentRect) const {
    const Vector2 size = Place(parentRect, _anchorMin, _anchorMax, _pivot, _sizeDelta).Size;
    return {-_pivot.X * size.X, -_pivot.Y * size.Y, size.X, size.Y};
}

Rect RectTransform::LocalRect() const {
    return LocalRect(ParentRect());
}

Vector2 RectTransform::Size() const {
    const Rect rect = LocalRect();
    return {rect.Width, rect.Height};
}

void RectTransform::SetSize(Vector2 size) {
    const Rect parent = ParentRect();
    // Solves Place for the size delta: a width of 700 with anchors 0 and 1 in a 750 wide parent
    // gives -50.
    _sizeDelta = {size.X - (_anchorMax.X - _anchorMin.X) * parent.Width, size.Y - (_anchorMax.Y - _anchorMin.Y) * parent.Height};
}

void RectTransform::Stretch() {
    Sync(ParentRect());
    _anchorMin = {0.0F, 0.0F};
    _anchorMax = {1.0F, 1.0F};
    _sizeDelta = {0.0F, 0.0F};
    Sync(ParentRect());
    SetAnchoredPosition({0.0F, 0.0F});
}

void RectTransform::Sync(const Rect& parentRect) {
    const Vector2 reference = Place(parentRect, _anchorMin, _anchorMax, _pivot, _sizeDelta).Reference;
    if (reference == _reference) {
        return;
    }
    Transform& transform = GetTransform();
    const Vector3 position = transform.LocalPosition();
    const Vector2 shift = reference - _reference;
    // Adding only the difference keeps any offset a tween has made: when the reference goes from
    // 100 to 150, a pivot at 130 moves to 180.
    transform.SetLocalPosition({position.X + shift.X, position.Y + shift.Y, position.Z});
    _reference = reference;
}

Vector2 RectTransform::AnchoredPosition() {
    Sync(ParentRect());
    return GetTransform().LocalPosition().XY() - _reference;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    // Without this, a pending anchor or parent change would shift the new position at the next
    // Sync.
    Sync(ParentRect());
    Transform& transform = GetTransform();
    transform.SetLocalPosition({_reference.X + position.X, _reference.Y + position.Y, transform.LocalPosition().Z});
}

}  // namespace Engine
