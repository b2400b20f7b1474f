#include "game/ui/OGUIRoot.h"
#include "game/ui/OrthoCameraSize.h"
#include "tests/game/ui/UiScene.h"

#include <gtest/gtest.h>

namespace Tessera::Tests {
namespace {

using ScreenFitTest = UiScene;

TEST_F(ScreenFitTest, TheCameraKeepsTheDesignWidthOnAnyScreen) {
    auto& keeper = camera->GetGameObject().AddComponent<UI::OrthoCameraSize>(750.0F);
    struct Case {
        float Width;
        float Height;
        float HalfHeight;
        float Coefficient;
    };
    for (const Case& c : {Case{1080.0F, 2340.0F, 8.125F, 750.0F / 1080.0F}, Case{750.0F, 1334.0F, 6.67F, 1.0F},
                          Case{2048.0F, 1536.0F, 2.8125F, 750.0F / 2048.0F}}) {
        keeper.Fit(*camera, c.Width, c.Height);
        EXPECT_NEAR(camera->OrthographicSize(), c.HalfHeight, 1e-4F) << c.Width << "x" << c.Height;
        EXPECT_NEAR(keeper.CofficientScale(), c.Coefficient, 1e-4F) << c.Width << "x" << c.Height;
        // 7.5 world units across, whatever the aspect.
        EXPECT_NEAR(camera->OrthographicSize() * 2.0F * c.Width / c.Height, 7.5F, 1e-4F);
    }
}

TEST_F(ScreenFitTest, TheCameraFollowsTheScreenEveryFrame) {
    camera->GetGameObject().AddComponent<UI::OrthoCameraSize>(750.0F);
    GetScreen().SetSize(1080, 2340);
    Frame();
    EXPECT_NEAR(camera->OrthographicSize(), 8.125F, 1e-4F);
    GetScreen().SetSize(1080, 1920);
    Frame();
    EXPECT_NEAR(camera->OrthographicSize(), 6.6667F, 1e-3F);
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
    object.GetTransform().SetLocalScale({2.0F, 2.0F});
    root.Fit(*camera, 0.0F, 0.0F);
    EXPECT_EQ(object.GetTransform().LocalScale(), (Engine::Vector2{2.0F, 2.0F}));
    root.ResolutionWidth = 0.0F;
    root.Fit(*camera, 1080.0F, 1920.0F);
    EXPECT_EQ(object.GetTransform().LocalScale(), (Engine::Vector2{2.0F, 2.0F}));
}

}  // namespace
}  // namespace Tessera::Tests
