/*
 * Checks how a design of 750 × 1334 pixels is fitted to screens of other shapes, once by resizing
 * and moving the orthographic camera and once by scaling a root object. The camera tests first
 * call Fit directly with exact numbers, then let Frame drive the same component from the simulated
 * screen. The expected values take 100 design pixels as one unit, so the design is 7.5 × 13.34
 * units.
 */
#include "game/ui/OGUIRoot.h"
#include "game/ui/OrthoCameraSize.h"
#include "tests/game/ui/UiScene.h"

#include <gtest/gtest.h>

namespace Tessera::Tests {
namespace {

using ScreenFitTest = UiScene;

TEST_F(ScreenFitTest, TheCameraKeepsTheWholeDesignInsideTheSafeArea) {
    auto& keeper = camera->GetGameObject().AddComponent<UI::OrthoCameraSize>(750.0F, 1334.0F, Engine::Vector2{0.0F, 0.6F});
    struct Case {
        float Width;
        float Height;
        Engine::Rect Safe;
        // Half the height the camera shows, in units. At 1080 × 2340 the 7.5 units of width need
        // 7.5 × 2340 / 1080 = 16.25 units of height, hence 8.125; where the height decides it is
        // 13.34 / 2 = 6.67.
        float HalfHeight;
        Engine::Vector2 CameraAt;
        // Design pixels per screen pixel along the side that decides, measured on the safe area:
        // 1334 / 650 in the last case, not 1334 / 750.
        float Coefficient;
    };
    // Narrow screens show the design's width, wide ones its height; a notch
    // shrinks the design and moves it to the middle of what is left.
    for (const Case& c : {
             Case{1080.0F, 2340.0F, {0.0F, 0.0F, 1080.0F, 2340.0F}, 8.125F, {0.0F, 0.6F}, 750.0F / 1080.0F},
             Case{750.0F, 1334.0F, {0.0F, 0.0F, 750.0F, 1334.0F}, 6.67F, {0.0F, 0.6F}, 1.0F},
             Case{2048.0F, 1536.0F, {0.0F, 0.0F, 2048.0F, 1536.0F}, 6.67F, {0.0F, 0.6F}, 1334.0F / 1536.0F},
             Case{1334.0F, 750.0F, {0.0F, 0.0F, 1334.0F, 750.0F}, 6.67F, {0.0F, 0.6F}, 1334.0F / 750.0F},
             // 1334 × 750 with 100 pixels off the top: 650 pixels hold the design's 13.34 units.
             Case{1334.0F,
                  750.0F,
                  {0.0F, 0.0F, 1334.0F, 650.0F},
                  750.0F / (650.0F / 13.34F) / 2.0F,
                  {0.0F, 0.6F + 50.0F / (650.0F / 13.34F)},
                  1334.0F / 650.0F},
         }) {
        // In the last case the safe area's middle is 50 pixels below the screen's. At 650 / 13.34
        // = 48.7 pixels a unit the camera rises by 1.03 units, which moves the design down in the
        // picture.
        keeper.Fit(*camera, {c.Width, c.Height}, c.Safe);
        const std::string shape = std::to_string(c.Width) + "x" + std::to_string(c.Height);
        EXPECT_NEAR(camera->OrthographicSize(), c.HalfHeight, 1e-3F) << shape;
        EXPECT_NEAR(camera->GetTransform().Position().X, c.CameraAt.X, 1e-3F) << shape;
        EXPECT_NEAR(camera->GetTransform().Position().Y, c.CameraAt.Y, 1e-3F) << shape;
        EXPECT_NEAR(keeper.CofficientScale(), c.Coefficient, 1e-3F) << shape;
        // The design's corners land inside the safe area.
        const float pixelsPerUnit = c.Height / (2.0F * camera->OrthographicSize());
        // Turns the design's left edge, 3.75 units from its middle, into a screen pixel; the next
        // line does so for its bottom edge, 6.67 units below the centre at 0.6. At 1080 × 2340 a
        // unit is 144 pixels, so left is 540 - 540 = 0. The checks allow half a pixel for
        // rounding.
        const float left = c.Width / 2.0F + (-3.75F - camera->GetTransform().Position().X) * pixelsPerUnit;
        const float bottom = c.Height / 2.0F + (0.6F - 6.67F - camera->GetTransform().Position().Y) * pixelsPerUnit;
        EXPECT_GE(left, c.Safe.X - 0.5F) << shape;
        EXPECT_GE(bottom, c.Safe.Y - 0.5F) << shape;
        EXPECT_LE(left + 7.5F * pixelsPerUnit, c.Safe.X + c.Safe.Width + 0.5F) << shape;
        EXPECT_LE(bottom + 13.34F * pixelsPerUnit, c.Safe.Y + c.Safe.Height + 0.5F) << shape;
    }
}

TEST_F(ScreenFitTest, TheCameraFollowsTheScreenEveryFrame) {
    camera->GetGameObject().AddComponent<UI::OrthoCameraSize>(750.0F, 1334.0F);
    GetScreen().SetSize(1080, 2340);
    Frame();
    EXPECT_NEAR(camera->OrthographicSize(), 8.125F, 1e-4F);
    // A hair wider than the design: its height decides.
    GetScreen().SetSize(1080, 1920);
    Frame();
    // Fitting the width here would give 7.5 × 1920 / 1080 / 2 = 6.6667, which is outside the
    // tolerance, so this tells the two rules apart.
    EXPECT_NEAR(camera->OrthographicSize(), 6.67F, 1e-3F);
    // A notch takes a band off the top: the design shrinks into what is left and moves down with it.
    GetScreen().SimulateNotch(true);
    Frame();
    EXPECT_GT(camera->OrthographicSize(), 6.67F);
    EXPECT_GT(camera->GetTransform().Position().Y, 0.0F);
}

TEST_F(ScreenFitTest, ARootKeepsTheDesignWidthOnNarrowScreensAndItsHeightOnWideOnes) {
    struct Case {
        int Width;
        int Height;
        UI::ResolutionPolicy Policy;
        float Scale;
    };
    // The design is 750 × 1334; with the camera's aspect a, a narrow screen scales by 1334 a / 750.
    for (const Case& c :
         {Case{1080, 2340, UI::ResolutionPolicy::FIXED_WIDTH, 1334.0F * (1080.0F / 2340.0F) / 750.0F},
          Case{750, 1334, UI::ResolutionPolicy::FIXED_WIDTH, 1.0F}, Case{1536, 2048, UI::ResolutionPolicy::FIXED_HEIGHT, 1.0F},
          Case{1920, 1080, UI::ResolutionPolicy::FIXED_HEIGHT, 1.0F}}) {
        // The size is set before the root is made, and the Frame after that fits it. 750 × 1334 is
        // the boundary: an aspect equal to the design's counts as narrow, though the scale is 1
        // either way.
        GetScreen().SetSize(c.Width, c.Height);
        Engine::GameObject& object = scene->CreateGameObject("Root");
        auto& root = object.AddComponent<UI::OGUIRoot>();
        Frame();
        EXPECT_EQ(root.Policy(), c.Policy) << c.Width << "x" << c.Height;
        EXPECT_NEAR(object.GetTransform().LocalScale().X, c.Scale, 1e-4F) << c.Width << "x" << c.Height;
        EXPECT_NEAR(object.GetTransform().LocalScale().Y, c.Scale, 1e-4F) << c.Width << "x" << c.Height;
        scene->Destroy(object);
        Frame();
    }
}

TEST_F(ScreenFitTest, ARootOnAnEmptyScreenIsLeftAlone) {
    Engine::GameObject& object = scene->CreateGameObject("Root");
    auto& root = object.AddComponent<UI::OGUIRoot>();
    // A scale of 2 is none that a fit to these sizes would give, so finding it unchanged shows
    // that Fit wrote nothing. No Frame runs here, as that could fit the root to the real screen.
    object.GetTransform().SetLocalScale({2.0F, 2.0F});
    root.Fit(*camera, 0.0F, 0.0F);
    EXPECT_EQ(object.GetTransform().LocalScale(), (Engine::Vector2{2.0F, 2.0F}));
    root.ResolutionWidth = 0.0F;
    root.Fit(*camera, 1080.0F, 1920.0F);
    EXPECT_EQ(object.GetTransform().LocalScale(), (Engine::Vector2{2.0F, 2.0F}));
}

}  // namespace
}  // namespace Tessera::Tests
