/*
 * Wins stage levels in a booted game and checks what a win sets off. Tests write level and score
 * straight into the inventory, and a score change past the level's target triggers the level-up.
 * Its record, win panel request and analytics events are read back from the recorder. A level-up
 * holds the lines until ContinueGameRecord is published, so tests that win several levels in one
 * game publish it before the next one.
 */
#include "game/configs/LevelsConfig.h"
#include "game/flow/GameStageFsmObject.h"
#include "game/gameplay/GameMode.h"
#include "game/gameplay/IGamePlayManager.h"
#include "tests/game/flow/PlaySessionSupport.h"

namespace {

namespace Msg = Tessera::Messages;
namespace Analytics = Tessera::Analytics;
using Tessera::GamePlay::GameMode;

struct GameStageFsmObjectFixture : Tessera::Tests::PlaySessionFixture {
    FSM::GameStageFsmObject* stage = nullptr;

    void SetUp() override {
        PlaySessionFixture::SetUp();
        stage = world.StartNewGame<FSM::GameStageFsmObject>(GameMode::Stage());
        ASSERT_NE(stage, nullptr);
        // Drops whatever starting the game published, so a test sees what it causes itself.
        recorder->Clear();
    }
    const Tessera::Configs::LevelsConfig& Levels() { return stage->GamePlayManager()->LevelsConfig(); }
};

TEST_F(GameStageFsmObjectFixture, TheTargetItselfIsNotALevelUpOnePointMoreIs) {
    struct Case {
        int Level;
        int AboveTarget;
        bool IsLevelUp;
    };
    for (const Case& item : {Case{1, 0, false}, Case{1, 1, true}, Case{2, 0, false}, Case{2, 1, true}}) {
        recorder->Clear();
        // Score goes back to 0 together with the level, so the next update is a real score change
        // judged against this level's target. The cases share one game, and a win in the case
        // before has already moved both values.
        Inventory().UpdateConsumables({{Level(), item.Level}, {Score(), 0}});
        const int target = Levels().GetScoreByLevel(item.Level);
        Inventory().UpdateConsumables({{Score(), target + item.AboveTarget}});
        const auto record = recorder->Last<Msg::LevelUpRecord>();
        EXPECT_EQ(record != nullptr, item.IsLevelUp) << "level " << item.Level << " score " << target + item.AboveTarget;
        if (record) {
            EXPECT_EQ(record->CurrentLevel(), item.Level);
            EXPECT_EQ(record->Score(), target + item.AboveTarget);
            // The surplus is not carried over: level 1 with target + 1 points ends as level 2 with
            // score 0.
            EXPECT_EQ(Count(Level()), item.Level + 1);
            EXPECT_EQ(Count(Score()), 0);
            EXPECT_EQ(recorder->All<Msg::LevelUpRecord>().size(), 1U) << "the update of the level-up itself does not level up again";
            world.Bus().Publish<Msg::ContinueGameRecord>();
        }
    }
}

TEST_F(GameStageFsmObjectFixture, OnlyAChangeOfTheScoreIsTested) {
    Inventory().UpdateConsumables({{Score(), Levels().GetScoreByLevel(1) + 5}, {Level(), 1}});
    recorder->Clear();
    Inventory().UpdateConsumables({{Level(), 1}});  // the score is past the target, but it did not change
    EXPECT_EQ(recorder->Last<Msg::LevelUpRecord>(), nullptr);
}

TEST_F(GameStageFsmObjectFixture, OddLevelsRewardFromTheOddListEvenLevelsFromTheEvenList) {
    for (int level : {1, 2}) {
        recorder->Clear();
        Inventory().UpdateConsumables({{Level(), level}, {Score(), 0}});
        Inventory().UpdateConsumables({{Score(), Levels().GetScoreByLevel(level) + 1}});
        // The recorder was cleared at the top of the round, so the count of 1 is this level's
        // panel alone.
        const auto panels = Requests<::UI::Model::LevelUpUIModel>();
        ASSERT_EQ(panels.size(), 1U);
        const auto& expected = level % 2 == 1 ? Levels().OddLevelReward() : Levels().EvenLevelReward();
        EXPECT_EQ(panels.front()->Reward(), Levels().GetRewardByLevel(level).front());
        // Compares with the list itself, because the check above would still pass if
        // GetRewardByLevel picked the wrong list for both.
        EXPECT_EQ(panels.front()->Reward().Uid, expected.front().Uid()) << level;
        EXPECT_EQ(panels.front()->Level(), level);
        EXPECT_EQ(panels.front()->NextLevel(), level + 1);
        // The event names the level reached, while the panel names the level won: winning level 1
        // gives 2 here and 1 there.
        EXPECT_EQ(recorder->Last<Analytics::LevelUpEvent>()->Level(), level + 1);
        EXPECT_FALSE(IsSpawnRunning(*stage)) << "the game waits for the win panel";
        world.Bus().Publish<Msg::ContinueGameRecord>();
        EXPECT_TRUE(IsSpawnRunning(*stage)) << "continuing resumes the lines";
        ASSERT_NE(recorder->Last<Msg::UICloseWindowMessage>(), nullptr);
        EXPECT_EQ(recorder->Last<Msg::UICloseWindowMessage>()->WindowType(), Tessera::UI::WindowTypes::WinPanel());
        EXPECT_EQ(recorder->Last<Analytics::LevelStartedEvent>()->Level(), level + 1);
    }
}

TEST_F(GameStageFsmObjectFixture, ALevelUpReportsTheWinWithTheLevelsTimeAndNoContinues) {
    // The 2.3 seconds are reported as the whole number 2, and the extra 0.3 keeps the total away
    // from the edge of a second.
    world.Seconds(2.3);
    Inventory().UpdateConsumables({{Score(), Levels().GetScoreByLevel(1) + 3}});
    const auto finished = recorder->Last<Analytics::LevelFinishedEvent>();
    ASSERT_NE(finished, nullptr);
    EXPECT_EQ(finished->Result(), "win");
    EXPECT_EQ(finished->Time(), 2);
    EXPECT_EQ(finished->Continues(), 0);
    EXPECT_EQ(finished->Score(), Levels().GetScoreByLevel(1) + 3);
    EXPECT_EQ(finished->Count(), 1);
}

TEST_F(GameStageFsmObjectFixture, ContinuingFromTheInterstitialLevelOnAsksForAnInterstitialFirst) {
    Tessera::Tests::MessageRecorder interstitials(world.Bus());
    interstitials.Record<Msg::InterstitialMessage>();
    // The two levels lie on either side of the limit. With a limit of 5 these would be 3 and 4:
    // continuing from 3 leads to level 4 and asks for nothing, continuing from 4 leads to 5 and
    // asks once.
    for (int level : {Config().InterstitialLevel() - 2, Config().InterstitialLevel() - 1}) {
        Inventory().UpdateConsumables({{Level(), level}, {Score(), 0}});
        Inventory().UpdateConsumables({{Score(), Levels().GetScoreByLevel(level) + 1}});
        // Cleared right before continuing, so a request made during the level-up would not be
        // counted.
        interstitials.Clear();
        world.Bus().Publish<Msg::ContinueGameRecord>();
        const bool isAsked = level + 1 >= Config().InterstitialLevel();
        ASSERT_EQ(interstitials.All<Msg::InterstitialMessage>().size(), isAsked ? 1U : 0U) << level;
        if (isAsked) {
            EXPECT_EQ(interstitials.Last<Msg::InterstitialMessage>()->Placement(), "CONTINUE_LEVEL_UP");
        }
        // The root shows it (the stand-in at once) and the game goes on.
        EXPECT_TRUE(IsSpawnRunning(*stage));
    }
}

}  // namespace
