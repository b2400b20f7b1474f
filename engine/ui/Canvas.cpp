/*
 * Keeps a canvas matched to the screen and walks its object tree to lay out, draw and hit-test it.
 * Layout, drawing and raycasts share one path: a nested canvas backs out, PlaceRoot fits the root
 * to screen and camera, then Walk goes down the tree and hands each active object to a visitor.
 * PlaceRoot must come first, because it sets the root's transform and the world-to-pixel matrix
 * that Walk starts from. Walk carries rectangle, matrix, alpha and raycast blocking from parent to
 * child, so the three operations agree on where everything is.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <numbers>

namespace Engine {

namespace {

// Without a camera the canvas still needs a world placement: that of a camera left at its defaults.
constexpr float DefaultOrthographicSize = 5.0F;

Affine2 LocalMatrix(const Transform& transform) {
    const Vector3 position = transform.LocalPosition();
    const Vector2 scale = transform.LocalScale();
    // Without rotation the matrix is just scale and offset, so the general construction is
    // skipped.
    if (transform.LocalRotation() == 0.0F) {
        return {scale.X, 0.0F, 0.0F, scale.Y, position.X, position.Y};
    }
    return Affine2::FromTrs(position.XY(), transform.LocalRotation(), scale);
}

// Null when the scene has no render world; callers must handle that.
const Screen* ScreenOf(const Scene& scene) {
    const RenderWorld* world = RenderWorld::Of(scene);
    return world ? &world->GetScreen() : nullptr;
}

}  // namespace

void Canvas::Awake() {
    if (!GetGameObject().GetComponent<RectTransform>()) {
        // Filling its parent: what a canvas below another one is meant to do (a root canvas sizes itself).
        auto& rect = GetGameObject().AddComponent<RectTransform>();
        rect.SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
        rect.SetSizeDelta({0.0F, 0.0F});
    }
}

void Canvas::OnEnable() {
    if (RenderWorld* world = RenderWorld::Of(GetScene())) {
        world->Add(*this);
    }
}

void Canvas::OnDisable() {
    if (RenderWorld* world = RenderWorld::Of(GetScene())) {
        world->Remove(*this);
    }
}

// Without a screen a fixed 450 by 800 rectangle stands in, so layout still works and the divisions
// by height stay defined.
Rect Canvas::PixelRect() const {
    const Screen* screen = ScreenOf(GetScene());
    if (!screen) {
        return {0.0F, 0.0F, 450.0F, 800.0F};
    }
    return {0.0F, 0.0F, static_cast<float>(screen->Width()), static_cast<float>(screen->Height())};
}

float Canvas::ScaleFactor() const {
    const Rect pixels = PixelRect();
    const auto* scaler = GetGameObject().GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFactorFor(pixels.Width, pixels.Height) : 1.0F;
}

// A 900 by 1600 screen at scale factor 2 gives 450 by 800 canvas units.
Vector2 Canvas::Size() const {
    const Rect pixels = PixelRect();
    const float scale = ScaleFactor();
    return {pixels.Width / scale, pixels.Height / scale};
}

// Recomputed on every call, so changes of screen, scaler, camera or parent are picked up without
// notification.
void Canvas::PlaceRoot() {
    const Rect pixels = PixelRect();
    const float scale = ScaleFactor();
    auto* rect = GetGameObject().GetComponent<RectTransform>();
    if (!rect) {
        rect = &GetGameObject().AddComponent<RectTransform>();
    }
    // Anchors and pivot in the middle put the canvas's origin at its centre, so the camera's
    // centre can serve as its position below.
    rect->SetAnchors({0.5F, 0.5F}, {0.5F, 0.5F});
    rect->SetPivot({0.5F, 0.5F});
    rect->SetSizeDelta({pixels.Width / scale, pixels.Height / scale});

    const Camera* camera = Camera::Main(GetScene());
    Vector2 centre;
    float unitsPerPixel = 2.0F * DefaultOrthographicSize / pixels.Height;
    if (camera) {
        centre = camera->GetTransform().Position().XY();
        unitsPerPixel = camera->UnitsPerPixel();
        _worldToPixels = camera->WorldToPixels();
    } else {
        // Pixel Y runs down while world Y runs up, hence the negative term. At 450 by 800 a world
        // unit is 80 pixels: world (0, 0) lands on pixel (225, 400) and world Y 5 on pixel row 0.
        _worldToPixels = {1.0F / unitsPerPixel, 0.0F, 0.0F, -1.0F / unitsPerPixel, pixels.Width * 0.5F, pixels.Height * 0.5F};
    }
    // With scale factor 2 and 0.0125 world units per pixel, one canvas unit spans 0.025 world
    // units.
    const float unitsPerCanvasUnit = scale * unitsPerPixel;
    Transform& transform = GetTransform();
    const Vector3 position = transform.LocalPosition();
    Affine2 local{unitsPerCanvasUnit, 0.0F, 0.0F, unitsPerCanvasUnit, centre.X, centre.Y};
    // The wanted placement is in world space but the transform stores local values, so the
    // parent's matrix is undone first. Under a parent scaled by 2, a wanted 0.025 becomes a local
    // 0.0125.
    if (const GameObject* parent = GetGameObject().Parent()) {
        local = RenderWorld::WorldMatrix(*parent).Inverse() * local;
    }
    // Splits the matrix back into scale, rotation in degrees and position; Z is kept, since the 2D
    // matrix doesn't carry it.
    const float scaleX = std::hypot(local.A, local.B);
    const float scaleY = std::hypot(local.C, local.D);
    transform.SetLocalRotation(std::atan2(local.B, local.A) * 180.0F / std::numbers::pi_v<float>);
    transform.SetLocalScale({scaleX, scaleY});
    transform.SetLocalPosition({local.Tx, local.Ty, position.Z});
}

// Visits parents before children and siblings in order, which is what makes later visits lie on
// top. An inactive or destroyed object cuts off its whole subtree.
void Canvas::Walk(GameObject& object, const Rect& parentRect, const Affine2& parentToPixels, float alpha, bool blocksRaycasts, bool isRoot,
                  const Visitor& visitor) {
    if (!object.IsActiveSelf() || object.IsDestroyed()) {
        return;
    }
    RectTransform* rectTransform = nullptr;
    // All components are scanned before the visit, so a group affects its own object as well as
    // its descendants, wherever it sits in the component list. Alphas multiply: 0.5 inside 0.5
    // gives 0.25. Once one group lets the pointer through, no group below can block it again.
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (auto* rect = dynamic_cast<RectTransform*>(&component)) {
            rectTransform = rect;
        } else if (auto* group = dynamic_cast<CanvasGroup*>(&component); group && group->IsEnabled()) {
            alpha *= group->Alpha();
            blocksRaycasts = blocksRaycasts && group->BlocksRaycasts();
        }
    }
    Rect rect;
    if (rectTransform) {
        // The root was just placed by PlaceRoot and gets an empty parent rectangle here, so it is
        // not synced against it.
        if (!isRoot) {
            rectTransform->Sync(parentRect);
        }
        rect = rectTransform->LocalRect(parentRect);
    } else {
        const Vector2 position = object.GetTransform().LocalPosition().XY();
        // A plain object passes its parent's rectangle on, restated relative to its own position:
        // a left edge at -100 seen from an object at X 30 becomes -130.
        rect = {parentRect.X - position.X, parentRect.Y - position.Y, parentRect.Width, parentRect.Height};
    }
    const Affine2 toPixels =
        isRoot ? _worldToPixels * RenderWorld::WorldMatrix(object) : parentToPixels * LocalMatrix(object.GetTransform());
    // The visit refers to locals of this call, so a visitor must not keep it.
    visitor({object, toPixels, rect, alpha, blocksRaycasts});
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        Walk(object.Child(i), rect, toPixels, alpha, blocksRaycasts, false, visitor);
    }
}

// Checked afresh on each use: disabling the outer canvas turns this one into a root of its own.
bool Canvas::IsNested() const {
    for (const GameObject* object = GetGameObject().Parent(); object; object = object->Parent()) {
        if (const auto* outer = object->GetComponent<Canvas>(); outer && outer->IsEnabled()) {
            return true;
        }
    }
    return false;
}

void Canvas::UpdateLayout() {
    if (IsNested()) {
        return;
    }
    PlaceRoot();
    // The visitor is empty because the walk itself syncs the rectangles.
    Walk(GetGameObject(), {}, {}, 1.0F, true, true, [](const Visit&) {});
}

void Canvas::DrawLayer(DrawList& list, std::int64_t frame) {
    if (IsNested()) {
        return;  // the outer canvas draws it in its place
    }
    PlaceRoot();
    Walk(GetGameObject(), {}, {}, 1.0F, true, true, [&](const Visit& visit) {
        // Skips this object only, but its children inherit the zero alpha and are skipped in turn.
        if (visit.Alpha <= 0.0F) {
            return;
        }
        for (std::size_t i = 0; i < visit.Object.ComponentCount(); ++i) {
            Component& component = visit.Object.ComponentAt(i);
            auto* drawable = dynamic_cast<IDrawable*>(&component);
            if (!drawable || !component.IsEnabled()) {
                continue;
            }
            if (const auto* renderer = dynamic_cast<const Renderer*>(&component)) {
                RenderWorld::MarkDrawnByLayer(*renderer, frame);
            }
            drawable->Draw(DrawContext{list, visit.ToPixels, visit.Alpha, visit.LocalRect, std::nullopt});
        }
    });
}

GameObject* Canvas::Raycast(Vector2 screenPosition) {
    if (IsNested()) {
        return nullptr;
    }
    PlaceRoot();
    // Flips the point to the top-down pixels of the matrices: on a screen 800 high, Y 100 becomes
    // 700.
    const Vector2 pixel{screenPosition.X, PixelRect().Height - screenPosition.Y};
    GameObject* hit = nullptr;
    Walk(GetGameObject(), {}, {}, 1.0F, true, true, [&](const Visit& visit) {
        if (!visit.BlocksRaycasts) {
            return;
        }
        for (std::size_t i = 0; i < visit.Object.ComponentCount(); ++i) {
            const auto* graphic = dynamic_cast<const Graphic*>(&visit.Object.ComponentAt(i));
            if (!graphic || !graphic->IsEnabled() || !graphic->IsRaycastTarget()) {
                continue;
            }
            // Testing in the object's own space keeps the check a plain rectangle comparison even
            // when the element is rotated or scaled. Edges count as inside.
            const Vector2 local = visit.ToPixels.Inverse().Apply(pixel);
            const Rect& rect = visit.LocalRect;
            if (local.X >= rect.X && local.X <= rect.X + rect.Width && local.Y >= rect.Y && local.Y <= rect.Y + rect.Height) {
                hit = &visit.Object;  // later in the walk is drawn on top
            }
        }
    });
    return hit;
}

}  // namespace Engine
