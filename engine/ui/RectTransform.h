#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace Engine {

// A user-interface object's rectangle, laid out in its parent's rectangle.
// The anchors are points of the parent's rectangle (0..1, from its bottom
// left); the rectangle's size is the anchors' distance plus SizeDelta, and its
// pivot (0..1 of its own size) sits at AnchoredPosition from the anchors'
// reference point. The object's Transform is the truth: its local position is
// the pivot's place in the parent, so tweens that move the Transform move the
// rectangle, and when the parent's rectangle changes (the screen turned) the
// object moves with its anchors, keeping its anchored position.
class RectTransform final : public Component {
public:
    // Where the rectangle goes in a parent rectangle (in the parent's space).
    struct Placement {
        Vector2 Reference;  // the local position the pivot has at anchored position (0, 0)
        Vector2 Size;
    };
    static Placement Place(const Rect& parentRect, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta);

    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchor) { _anchorMin = anchor; }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor) { _anchorMax = anchor; }
    void SetAnchors(Vector2 min, Vector2 max) {
        _anchorMin = min;
        _anchorMax = max;
    }
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot) { _pivot = pivot; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta) { _sizeDelta = sizeDelta; }

    Vector2 AnchoredPosition();
    void SetAnchoredPosition(Vector2 position);
    // The rectangle's size; setting it changes SizeDelta for the current anchors.
    Vector2 Size() const;
    void SetSize(Vector2 size);
    // Anchors on the parent's corners, no size difference, centred: fills the parent.
    void Stretch();

    // The rectangle in the object's own space (its pivot at the origin).
    Rect LocalRect() const;
    // The same inside a known parent rectangle: the layout pass's way, without walking up.
    Rect LocalRect(const Rect& parentRect) const;
    // The parent's rectangle in the parent's space: the nearest RectTransform
    // above (objects without one pass their parent's rectangle through), or an
    // empty rectangle at a root.
    Rect ParentRect() const;

    // Moves the object along when its anchors' reference point moved (a new
    // parent size, new anchors or pivot). The canvas calls it every frame.
    void Sync(const Rect& parentRect);

private:
    Vector2 _anchorMin{0.5F, 0.5F};
    Vector2 _anchorMax{0.5F, 0.5F};
    Vector2 _pivot{0.5F, 0.5F};
    Vector2 _sizeDelta{100.0F, 100.0F};
    Vector2 _reference;  // the reference point the local position was last measured from
};

}  // namespace Engine
