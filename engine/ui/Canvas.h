#pragma once

#include "engine/core/Affine2.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Component.h"

#include <functional>

namespace Engine {

class GameObject;

// The root of a user-interface tree, drawn over the world in hierarchy order
// (children after their parent, siblings in order), canvases in increasing
// SortingOrder. It covers the screen: its rectangle is the screen's size in
// canvas units (pixels divided by the scale factor of a CanvasScaler on the
// same object, 1 without one). The canvas places itself in the world over
// the main camera's view, so its objects have world positions that line up
// with the world's: a user-interface marker can be moved to a board cell's
// world position. Its own Transform and RectTransform are set by it each
// frame (below another object it compensates for that object's placement).
// A canvas below another canvas is part of that one: drawn, laid out and hit in
// its place in the outer canvas's hierarchy.
class Canvas final : public Component, public IDrawLayer {
public:
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // Pixels per canvas unit on the current screen.
    float ScaleFactor() const;
    // The canvas's size in canvas units.
    Vector2 Size() const;
    // The screen in pixels, from the bottom left: the canvas's pixel rectangle.
    Rect PixelRect() const;

    // The topmost element under a screen point (pixels from the bottom left)
    // that takes the pointer: an active, enabled graphic marked as a raycast
    // target, not below a canvas group that lets the pointer through.
    GameObject* Raycast(Vector2 screenPosition);
    // Lays the tree out for the current screen (drawing and raycasts do it themselves).
    void UpdateLayout();
    // True below another canvas.
    bool IsNested() const;

    int LayerOrder() const override { return _sortingOrder; }
    void DrawLayer(DrawList& list, std::int64_t frame) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Visit {
        GameObject& Object;
        const Affine2& ToPixels;
        const Rect& LocalRect;
        float Alpha;
        bool BlocksRaycasts;
    };
    using Visitor = std::function<void(const Visit&)>;

    void PlaceRoot();
    void Walk(GameObject& object, const Rect& parentRect, const Affine2& parentToPixels, float alpha, bool blocksRaycasts, bool isRoot,
              const Visitor& visitor);

    int _sortingOrder = 0;
    Affine2 _worldToPixels;
};

}  // namespace Engine
