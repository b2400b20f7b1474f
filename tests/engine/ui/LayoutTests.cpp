/*
 * Checks how anchored rectangles find their place, from the bare arithmetic up to pixels on a
 * headless screen. The first tests call the placement and scale functions directly with tables of
 * numbers. The canvas tests build elements under a scaled canvas, change the screen size, lay out
 * again and convert the rectangles to pixels through the camera. Layout is in design units with y
 * up, while screen rectangles are measured from the top left with y down.
 */
#include "engine/platform/Screen.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/sdl/HeadlessFixture.h"

#include <gtest/gtest.h>

namespace {

using Engine::Rect;
using Engine::RectTransform;
using Engine::Vector2;

// The size is the span between the anchors plus the size delta: full anchors with -40 give 400 -
// 40 = 360, and equal anchors leave the delta alone. The reference is the point the pivot picks
// inside the anchor span, so the right half, from x 0 to 200, with its pivot at the left gives 0.
TEST(RectPlacement, AnchorsPivotAndSizeDeltaPlaceARectangleInItsParent) {
    // The parent: 400 × 200 around its centre.
    const Rect parent{-200.0F, -100.0F, 400.0F, 200.0F};
    struct Case {
        const char* Name;
        Vector2 AnchorMin, AnchorMax, Pivot, SizeDelta;
        Vector2 Reference, Size;
    };
    const Case cases[] = {
        {"centred, fixed size", {0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {100.0F, 50.0F}, {0.0F, 0.0F}, {100.0F, 50.0F}},
        {"top left corner", {0.0F, 1.0F}, {0.0F, 1.0F}, {0.0F, 1.0F}, {100.0F, 50.0F}, {-200.0F, 100.0F}, {100.0F, 50.0F}},
        {"stretched with a margin", {0.0F, 0.0F}, {1.0F, 1.0F}, {0.5F, 0.5F}, {-40.0F, -20.0F}, {0.0F, 0.0F}, {360.0F, 180.0F}},
        {"bottom strip, pivot at its bottom", {0.0F, 0.0F}, {1.0F, 0.0F}, {0.5F, 0.0F}, {0.0F, 60.0F}, {0.0F, -100.0F}, {400.0F, 60.0F}},
        {"right half, pivot left", {0.5F, 0.0F}, {1.0F, 1.0F}, {0.0F, 0.5F}, {0.0F, 0.0F}, {0.0F, 0.0F}, {200.0F, 200.0F}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto placement = RectTransform::Place(parent, c.AnchorMin, c.AnchorMax, c.Pivot, c.SizeDelta);
        EXPECT_FLOAT_EQ(placement.Reference.X, c.Reference.X);
        EXPECT_FLOAT_EQ(placement.Reference.Y, c.Reference.Y);
        EXPECT_FLOAT_EQ(placement.Size.X, c.Size.X);
        EXPECT_FLOAT_EQ(placement.Size.Y, c.Size.Y);
    }
}

// The scale is the smaller of width / 750 and height / 1334, so nothing of the design is cut off.
// At 1080 by 1920 these are 1.44 and about 1.4393, so height just wins; at 1080 by 2340 the height
// would allow 1.75 and width decides.
TEST(CanvasScaling, TheDesignResolutionFitsTheScreen) {
    Engine::CanvasScaler scaler;  // 750 × 1334, the whole design visible
    struct Case {
        float Width, Height, Scale;
    };
    const Case cases[] = {
        {750.0F, 1334.0F, 1.0F},
        {1500.0F, 2668.0F, 2.0F},
        {1080.0F, 2340.0F, 1.44F},              // taller than the design: width decides
        {1080.0F, 1920.0F, 1920.0F / 1334.0F},  // a little wider: height decides
        {1334.0F, 750.0F, 750.0F / 1334.0F},    // landscape
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(scaler.ScaleFactorFor(c.Width, c.Height), c.Scale) << c.Width << " x " << c.Height;
    }
    scaler.SetMatchMode(Engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
    scaler.SetMatch(0.5F);
    // The ratios are 1500 / 750 = 2 and 667 / 1334 = 0.5. Matching half-way multiplies their
    // roots, which gives 1; a plain average would give 1.25.
    EXPECT_FLOAT_EQ(scaler.ScaleFactorFor(1500.0F, 667.0F), 1.0F) << "half-way in ratio between 2 and 0.5";
    EXPECT_FLOAT_EQ(scaler.ScaleFactorFor(0.0F, 667.0F), 1.0F) << "a degenerate screen keeps the scale at 1";
}

// A design-resolution canvas on screens of several sizes.
class CanvasLayout : public EngineTests::HeadlessFixture {
protected:
    CanvasLayout() : HeadlessFixture(1080, 1920) {}

    void SetUp() override {
        HeadlessFixture::SetUp();
        AddCamera();
        canvas = &scene->CreateGameObject("canvas");
        canvas->AddComponent<Engine::Canvas>();
        canvas->AddComponent<Engine::CanvasScaler>();
    }

    // Positions and sizes are in design units relative to the anchors, so a y of -20 from a top
    // anchor means 20 down. Without a parent, the element goes directly under the canvas.
    RectTransform& AddElement(const char* name, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 position, Vector2 sizeDelta,
                              Engine::GameObject* parent = nullptr) {
        auto& object = scene->CreateGameObject(name, parent ? parent : canvas);
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetAnchors(anchorMin, anchorMax);
        rect.SetPivot(pivot);
        rect.SetSizeDelta(sizeDelta);
        rect.SetAnchoredPosition(position);
        return rect;
    }

    // The element's rectangle on screen in pixels, from the top left.
    Rect OnScreen(RectTransform& rect) {
        // A changed screen size reaches the elements through the layout, so it has to run before
        // any matrix is read.
        canvas->GetComponent<Engine::Canvas>()->UpdateLayout();
        const auto toPixels = Engine::Camera::Main(*scene)->WorldToPixels() * Engine::RenderWorld::WorldMatrix(rect.GetGameObject());
        const Rect local = rect.LocalRect();
        // Local y points up and pixel y down, so the top left corner is the local rectangle's Y
        // plus Height. Two corners are enough because the elements here are not rotated.
        const Vector2 topLeft = toPixels.Apply({local.X, local.Y + local.Height});
        const Vector2 bottomRight = toPixels.Apply({local.X + local.Width, local.Y});
        return {topLeft.X, topLeft.Y, bottomRight.X - topLeft.X, bottomRight.Y - topLeft.Y};
    }

    Engine::GameObject* canvas = nullptr;
};

// Covers a corner, a stretched strip and a centred box, made once and laid out anew at each size.
// Margins scale with the design: the badge's 20 units are 28.8 pixels at 1.44. The footer's size
// delta of -40 leaves 20 units on each side, so its width follows the screen's and not the scale
// alone.
TEST_F(CanvasLayout, ElementsKeepTheirDesignPlaceAtEveryScreenSize) {
    auto& badge = AddElement("badge", {0.0F, 1.0F}, {0.0F, 1.0F}, {0.0F, 1.0F}, {20.0F, -20.0F}, {100.0F, 50.0F});
    auto& footer = AddElement("footer", {0.0F, 0.0F}, {1.0F, 0.0F}, {0.5F, 0.0F}, {0.0F, 0.0F}, {-40.0F, 100.0F});
    auto& centre = AddElement("centre", {0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {0.0F, 0.0F}, {200.0F, 200.0F});
    struct Case {
        int Width, Height;
        float Scale;  // pixels per design unit
    };
    const Case cases[] = {{750, 1334, 1.0F},
                          {1080, 2340, 1.44F},
                          {1080, 1920, 1920.0F / 1334.0F},
                          {450, 800, 800.0F / 1334.0F},
                          {1334, 750, 750.0F / 1334.0F}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Width << " x " << c.Height);
        platform.GetScreen().SetSize(c.Width, c.Height);
        const float s = c.Scale;
        const Rect b = OnScreen(badge);
        EXPECT_NEAR(b.X, 20.0F * s, 0.05F);
        EXPECT_NEAR(b.Y, 20.0F * s, 0.05F);
        EXPECT_NEAR(b.Width, 100.0F * s, 0.05F);
        EXPECT_NEAR(b.Height, 50.0F * s, 0.05F);
        const Rect f = OnScreen(footer);
        EXPECT_NEAR(f.X, 20.0F * s, 0.05F);
        EXPECT_NEAR(f.Width, static_cast<float>(c.Width) - 40.0F * s, 0.05F);
        EXPECT_NEAR(f.Y + f.Height, static_cast<float>(c.Height), 0.05F);
        const Rect m = OnScreen(centre);
        EXPECT_NEAR(m.X + m.Width * 0.5F, static_cast<float>(c.Width) * 0.5F, 0.05F);
        EXPECT_NEAR(m.Y + m.Height * 0.5F, static_cast<float>(c.Height) * 0.5F, 0.05F);
        EXPECT_NEAR(m.Width, 200.0F * s, 0.05F);
    }
}

TEST_F(CanvasLayout, AMovedElementKeepsItsOffsetFromItsAnchorsWhenTheScreenChanges) {
    auto& badge = AddElement("badge", {1.0F, 1.0F}, {1.0F, 1.0F}, {1.0F, 1.0F}, {-10.0F, -10.0F}, {100.0F, 100.0F});
    platform.GetScreen().SetSize(750, 1334);
    // Called for its layout alone: the local position read next is only meaningful once the
    // element has been placed.
    OnScreen(badge);
    // A tween moves the Transform itself.
    const auto position = badge.GetTransform().LocalPosition();
    badge.GetTransform().SetLocalPosition({position.X - 30.0F, position.Y, position.Z});
    EXPECT_NEAR(badge.AnchoredPosition().X, -40.0F, 1e-3F);

    platform.GetScreen().SetSize(1080, 2340);  // the canvas becomes 750 × 1625
    // The new layout must take the moved position as the offset to keep. Going back to the -10 set
    // at creation would put the right edge at 1065.6 pixels instead of 1080 - 57.6 = 1022.4.
    const Rect b = OnScreen(badge);
    EXPECT_NEAR(badge.AnchoredPosition().X, -40.0F, 1e-3F);
    EXPECT_NEAR(b.X + b.Width, 1080.0F - 40.0F * 1.44F, 0.05F);
    EXPECT_NEAR(b.Y, 10.0F * 1.44F, 0.05F);
}

TEST_F(CanvasLayout, AContainerFittedToTheSafeAreaSpansExactlyIt) {
    Engine::Screen& screen = platform.GetScreen();
    screen.SetSize(1080, 2340);
    screen.SimulateNotch(true);
    auto& safe = AddElement("safe", {0.0F, 0.0F}, {1.0F, 1.0F}, {0.5F, 0.5F}, {0.0F, 0.0F}, {0.0F, 0.0F});
    // What the game's safe-area component does: anchors from the safe rectangle over the canvas's pixel rectangle.
    const Rect area = screen.SafeArea();
    const Rect pixels = canvas->GetComponent<Engine::Canvas>()->PixelRect();
    // Dividing pixels by pixels gives the fractions that anchors need, whatever the canvas scale.
    // The safe area's Y counts from the bottom, like the anchors, so it holds the bottom inset.
    // With a size delta of zero, the element's edges lie on the anchors themselves.
    safe.SetAnchors({area.X / pixels.Width, area.Y / pixels.Height},
                    {(area.X + area.Width) / pixels.Width, (area.Y + area.Height) / pixels.Height});
    auto& child = AddElement("hud", {0.0F, 1.0F}, {1.0F, 1.0F}, {0.5F, 1.0F}, {0.0F, 0.0F}, {0.0F, 80.0F}, &safe.GetGameObject());

    const Rect s = OnScreen(safe);
    EXPECT_NEAR(s.Y, std::round(2340.0F * Engine::Screen::SimulatedTopInset), 0.05F);
    EXPECT_NEAR(s.Y + s.Height, 2340.0F - std::round(2340.0F * Engine::Screen::SimulatedBottomInset), 0.05F);
    EXPECT_NEAR(s.Width, 1080.0F, 0.05F);
    EXPECT_NEAR(OnScreen(child).Y, s.Y, 0.05F) << "the head-up display starts below the notch";

    // And draws there: a coloured element stays out of the notch's pixels.
    child.GetGameObject().AddComponent<Engine::Image>().SetColor({1.0F, 0.0F, 0.0F, 1.0F});
    Frame();
    // Column 540 is the middle of the screen. Probing two pixels either side of the edge leaves
    // room for the truncation here and for a blended border row.
    const int top = static_cast<int>(s.Y);
    EXPECT_TRUE(EngineTests::Near(Rgb(540, top + 2), 0xFF0000));
    EXPECT_TRUE(EngineTests::Near(Rgb(540, top - 2), 0x000000));
}

}  // namespace
