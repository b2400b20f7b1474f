/*
 * Measures the pressable buttons of the menu, the game and its windows on a small phone screen and
 * fails those smaller than the least touch size. One world goes through the whole run: first the
 * menu and the windows opened over it, then a game, its pause and, after resuming, the pop-ups.
 * Pop-ups are opened and closed by bus message, so none of them has to be reached by playing.
 */
#include "engine/ui/Button.h"
#include "game/configs/IGamePlayConfig.h"
#include "game/gameplay/GameMode.h"
#include "game/messages/Messages.h"
#include "game/ui/WindowModels.h"
#include "game/ui/WindowTypes.h"
#include "tests/game/ui/GameWindowsWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Tessera::Tests {
namespace {

// The phone layout: the narrowest common phone, 360 × 720 dp, at density 2
// (720 × 1440 pixels). The design's 750 × 1334 units fit its width, so one
// unit is 0.48 dp and a 48 dp target is 100 units of the design.
constexpr int PhoneWidthPixels = 720;
constexpr int PhoneHeightPixels = 1440;
// Turns the pixel boxes of the world into dp, the unit the limit is given in.
constexpr float PixelsPerDp = 2.0F;
// At this density the limit is 96 pixels.
constexpr float LeastTargetDp = 48.0F;

class TouchTargets : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.IsStarted()) << "the headless platform did not start (its reason is on the log)";
        // With the recorder on, its buttons on the menu and the game window are measured too.
        world.Boot(Ads::AdsNetworkChoice::House, {}, true);
    }

    // Every button the player can press in the view is at least 48 dp each way.
    void ExpectTargetsLargeEnough(const std::string& view, const std::string& what) {
        // Find gives a null pointer for a view that is not there, which the next line turns into a
        // failure. That assertion leaves just this helper, and the test goes on with the next
        // view.
        Engine::GameObject* root = world.Find(view);
        ASSERT_NE(root, nullptr) << what;
        std::vector<Engine::Button*> buttons;
        root->GetComponentsInChildren<Engine::Button>(buttons);
        int measured = 0;
        for (const Engine::Button* button : buttons) {
            const Engine::GameObject& object = button->GetGameObject();
            // Hidden or disabled buttons cannot be pressed, so their size does not matter. They
            // are not counted either, and a view with no other buttons fails at the end.
            if (!object.IsActiveInHierarchy() || !button->IsInteractable()) {
                continue;
            }
            const PixelBox box = world.Box(object);
            // Half a dp is allowed for rounding to pixels, so 47.5 dp, or 95 pixels, still passes.
            EXPECT_GE((box.Right - box.Left) / PixelsPerDp, LeastTargetDp - 0.5F) << what << ": " << object.Name() << " is too narrow";
            EXPECT_GE((box.Top - box.Bottom) / PixelsPerDp, LeastTargetDp - 0.5F) << what << ": " << object.Name() << " is too low";
            ++measured;
        }
        EXPECT_GT(measured, 0) << what;
    }

    // Opens the window, lets it settle for the given seconds and measures it in its final place; a
    // box taken while the window is still moving or growing could be too small.
    void OpenAndMeasure(const std::shared_ptr<const Common::BaseWindowModel>& model, const std::string& view, double settle) {
        world.Bus().Publish<Messages::UIOpenWindowMessage>(model);
        world.Seconds(settle);
        ASSERT_TRUE(world.IsOpen(model->TypeWindow())) << view;
        ExpectTargetsLargeEnough(view, view);
        // Closed again, and given a frame to take effect, so that the next window does not open on
        // top of this one.
        world.Bus().Publish<Messages::UICloseWindowMessage>(model->TypeWindow(), Common::WindowResult::Undefined);
        world.Frame();
    }

    GameWindowsWorld world{PhoneWidthPixels, PhoneHeightPixels};
};

TEST_F(TouchTargets, EveryControlOfTheMenuTheGameAndItsWindowsIsAtLeast48Dp) {
    // The menu has to be measured before the game is started, as the play button leaves it.
    world.Seconds(0.5);
    ExpectTargetsLargeEnough("UIMainMenuView", "main menu");
    OpenAndMeasure(std::make_shared<::UI::Model::SettingsUIModel>(), "UISettingsView", 0.5);
    OpenAndMeasure(std::make_shared<::UI::Model::LanguageUIModel>(), "UILanguageView", 0.5);
    OpenAndMeasure(std::make_shared<::UI::Model::UIReplayModel>(), "UIReplayView", 0.5);

    world.Click("ButtonPlayStage");
    world.Seconds(0.5);
    ExpectTargetsLargeEnough("UIGameView", "game window");
    // The back key opens the pause over the game, so it is measured where the player meets it.
    world.PressBack();
    world.Seconds(0.5);
    ASSERT_TRUE(world.IsOpen(UI::WindowTypes::PausePanel()));
    ExpectTargetsLargeEnough("UIPausePanelView", "pause");
    // The game goes on before the pop-ups are opened, so they do not lie over the pause.
    world.Click("ButtonResume");
    world.Seconds(0.5);

    const auto& config = world.Root().GamePlayConfig();
    // The view is the object searched for buttons, the model opens the window, and the settle time
    // is how long to wait before measuring.
    struct PopUp {
        const char* View;
        std::shared_ptr<const Common::BaseWindowModel> Model;
        double Settle;
    };
    // The settle times differ on purpose: most windows get half a second, the offer 2 and the win
    // panel 5.5. Cutting one short risks measuring buttons that are not yet shown or not yet at
    // full size.
    const PopUp popUps[] = {
        {"UIAdsPanelView", std::make_shared<::UI::Model::UIAdsModel>(GamePlay::GameMode::Endless()), 0.5},
        {"UIGameOverView", std::make_shared<::UI::Model::GameOverUIModel>(GamePlay::GameMode::Stage(), 3, 40, 120), 0.5},
        {"UIWinPanel", std::make_shared<::UI::Model::LevelUpUIModel>(GamePlay::GameMode::Stage(), 1, 2, Common::ConsumablePair{"Froze", 2}),
         5.5},
        {"UIOfferView", std::make_shared<::UI::Model::UIOfferModel>(config.FrozeConsumable(), 1550), 2.0},
        {"UIContinueGameView", std::make_shared<::UI::Model::ContinueGameUIModel>(GamePlay::GameMode::Endless()), 0.5},
        {"RatePanel", std::make_shared<::UI::Model::RateUsUiModel>(nullptr), 0.5},
        {"UIMessage",
         std::make_shared<::UI::Model::MessageWindowModel>(
             "quit_title", "quit_text",
             std::vector<::UI::Model::MessageWindowModel::ButtonData>{{"quit_yes", nullptr}, {"quit_no", nullptr}}),
         0.5},
    };
    for (const PopUp& popUp : popUps) {
        OpenAndMeasure(popUp.Model, popUp.View, popUp.Settle);
    }
}

}  // namespace
}  // namespace Tessera::Tests
