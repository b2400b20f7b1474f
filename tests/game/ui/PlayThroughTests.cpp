#include "common/inventory/BaseConsumableItemConfig.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/configs/IGamePlayConfig.h"
#include "game/configs/LevelsConfig.h"
#include "game/flow/GameStageFsmObject.h"
#include "game/flow/MainMenuFSMObject.h"
#include "game/gameplay/GameMode.h"
#include "game/gameplay/IGamePlayManager.h"
#include "game/messages/Messages.h"
#include "game/model/IGameField.h"
#include "game/profile/IUserProfile.h"
#include "game/profile/SaveProgress.h"
#include "game/services/HouseAdView.h"
#include "game/ui/WindowTypes.h"
#include "game/view/IGameView.h"
#include "tests/game/flow/BotSupport.h"
#include "tests/game/flow/SessionClock.h"
#include "tests/game/ui/GameWindowsWorld.h"

#include <gtest/gtest.h>

// A stage game played through its windows with pointer events only, the
// way a new player goes: menu, a level won by merges, the reward, on to
// the next level, a loss, the continue offer declined, game over and home.
// Once over the house advertising (the video doubles the reward) and once
// with no advertising at all (every window offers its way without one).
//
// Two shortcuts keep it short: the score is set just below the level's
// target before the player's merges pass it, and lines are fed at once
// (the spawn timer forced) until the board overflows.

namespace Tessera::Tests {
namespace {

namespace Msg = Tessera::Messages;
using namespace UI::WindowTypes;

class PlayThrough : public ::testing::TestWithParam<Ads::AdsNetworkChoice> {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.IsStarted()) << "the headless platform did not start (its reason is on the log)";
        world.Boot(GetParam());
    }
    bool IsHouse() const { return GetParam() == Ads::AdsNetworkChoice::House; }
    Common::IInventory& Inventory() { return world.Root().UserProfile().Inventory().Inventory(); }
    const Configs::IGamePlayConfig& Config() { return world.Root().GamePlayConfig(); }
    int Count(const std::string& uid) { return Inventory().GetConsumableCount(uid); }
    bool IsInteractable(const std::string& name) { return world.Get(name).GetComponent<Engine::Button>()->IsInteractable(); }

    GameWindowsWorld world{750, 1334};
};

TEST_P(PlayThrough, AStageGameFromTheMenuToALevelUpALossAndHome) {
    const std::string tag = IsHouse() ? "house" : "none";
    world.Click("ButtonPlayStage");
    world.Seconds(0.5);
    auto* stage = world.Root().Fsm().CurrentStateAs<FSM::GameStageFsmObject>();
    ASSERT_NE(stage, nullptr) << "no saved game: the play button starts one";
    ASSERT_TRUE(world.IsOpen(Game()));

    // Merges by drag pass the level's target.
    const std::string score = Config().ScoreConsumable()->Uid();
    const std::string level = Config().LevelConsumable()->Uid();
    const auto& levels = stage->GamePlayManager()->LevelsConfig();
    Inventory().UpdateConsumables({{score, levels.GetScoreByLevel(1)}});
    auto& field = stage->GamePlayManager()->GameField().Field();
    for (int moves = 0; moves < 40 && !world.IsOpen(WinPanel()); ++moves) {
        if (auto move = MergeBot::Find(field)) {
            MergeBot::Play(world, *stage->GameView(), *move);
        } else {
            world.Seconds(1.0);
        }
    }
    ASSERT_TRUE(world.IsOpen(WinPanel())) << "the level was won";
    EXPECT_EQ(Count(level), 2);
    const Common::ConsumablePair reward = levels.GetRewardByLevel(1).front();
    const int withReward = Count(reward.Uid);

    // The reward: again for a video when there is one, else the plain way on.
    world.Seconds(1.5);
    EXPECT_EQ(IsInteractable("ButtonX2"), IsHouse());
    world.Screenshot("playthrough_win_" + tag + ".png");
    if (IsHouse()) {
        world.Click("ButtonX2");
        Ads::HouseAdView* card = world.World().FindObjectOfType<Ads::HouseAdView>();
        ASSERT_NE(card, nullptr);
        world.Seconds(5.1);
        card->CloseClicked.Raise();
        world.Seconds(0.5);
        EXPECT_EQ(Count(reward.Uid), withReward + reward.Count) << "x2: the reward once more";
    } else {
        world.Seconds(4.0);
        world.Click("ButtonResume");
        EXPECT_EQ(Count(reward.Uid), withReward);
    }
    EXPECT_FALSE(world.IsOpen(WinPanel()));
    world.Seconds(1.0);
    ASSERT_EQ(world.Root().Fsm().CurrentStateAs<FSM::GameStageFsmObject>(), stage);
    EXPECT_FALSE(stage->IsLost());

    // Lines come until the board overflows.
    for (int i = 0; i < 80 && !world.IsOpen(AdsPanel()); ++i) {
        SpawnNow(*stage);
        world.Seconds(0.3);
    }
    ASSERT_TRUE(world.IsOpen(AdsPanel())) << "the game was lost";
    ASSERT_TRUE(stage->IsLost());
    EXPECT_FALSE(world.Root().SaveProgress().IsExistProgress(GamePlay::GameMode::Stage()));
    world.Seconds(0.5);
    EXPECT_EQ(IsInteractable("ButtonContinue"), IsHouse()) << "no video, no continue";
    world.Seconds(4.8);
    world.Screenshot("playthrough_ads_" + tag + ".png");
    world.Click("ButtonSkip");
    ASSERT_TRUE(world.IsOpen(GameOver()));
    world.Seconds(0.5);
    EXPECT_EQ(world.Get("TextLevel").GetComponent<Engine::Label>()->Text(), "2");
    world.Screenshot("playthrough_game_over_" + tag + ".png");
    world.Click("ButtonHome");
    world.Seconds(0.3);

    EXPECT_NE(world.Root().Fsm().CurrentStateAs<FSM::MainMenuFSMObject>(), nullptr);
    EXPECT_TRUE(world.IsOpen(MainMenu()));
    EXPECT_FALSE(world.Root().SaveProgress().IsExistProgress(GamePlay::GameMode::Stage())) << "nothing lost is kept";
    world.Root().SaveProgress().Save();  // as quitting now would
    EXPECT_FALSE(world.Root().SaveProgress().IsExistProgress(GamePlay::GameMode::Stage()));
    world.Click("ButtonPlayStage");
    EXPECT_FALSE(world.IsOpen(ContinueGame())) << "no lost game is offered to continue";
    world.Seconds(0.3);
    EXPECT_TRUE(world.IsOpen(Game()));
}

INSTANTIATE_TEST_SUITE_P(Ads, PlayThrough, ::testing::Values(Ads::AdsNetworkChoice::House, Ads::AdsNetworkChoice::None),
                         [](const ::testing::TestParamInfo<Ads::AdsNetworkChoice>& choice) {
                             return choice.param == Ads::AdsNetworkChoice::House ? "House" : "None";
                         });

}  // namespace
}  // namespace Tessera::Tests
