/*
 * Plays the daily mode in a booted game and checks which tries count as ranked and which as
 * practice. A test starts or leaves a game by a message on the bus, lets a little time pass, and
 * then reads the current state object and the day's records. Those records outlive a single game,
 * so the order of starts within a test decides the outcome: the first new game of the day may be
 * ranked, and what follows depends on how it was left. Finished runs are also decoded and replayed
 * without a screen to compare scores.
 */
#include "game/flow/GameDailyFsmObject.h"

#include "engine/assets/Resources.h"
#include "game/gameplay/DailySeed.h"
#include "game/gameplay/GameMode.h"
#include "game/gameplay/PlayRules.h"
#include "game/profile/IGameSettings.h"
#include "game/profile/SaveProgress.h"
#include "game/replay/ActionReplayFile.h"
#include "game/replay/ReplayVerifier.h"
#include "game/services/DailyChallenge.h"
#include "game/ui/DailyResultUIModel.h"
#include "tests/game/flow/PlaySessionSupport.h"
#include "tests/game/flow/SwitchableReplay.h"
#include "tests/support/AssetsFolder.h"

#include <optional>

namespace {

namespace Msg = Tessera::Messages;
using Tessera::GamePlay::DailyDate;
using Tessera::GamePlay::GameMode;
using Tessera::Profile::DailyTryKind;
using Tessera::Tests::SpawnNow;

// The test world's calendar starts on 2027-01-15 at 08:00 UTC.
const DailyDate Today = *DailyDate::Parse("2027-01-15");

// Start and Leave each publish a message and run 0.2 seconds, so the change of state is over
// before a test looks at it.
struct GameDailyFixture : Tessera::Tests::PlaySessionFixture {
    Tessera::Services::DailyChallenge& Daily() { return world.Root().DailyChallenge(); }
    FSM::GameDailyFsmObject* Current() { return world.Root().Fsm().CurrentStateAs<FSM::GameDailyFsmObject>(); }
    // True begins a new game and false continues the kept one. The result is the state current
    // after the wait and is null if that is not the daily game, so tests check it before use.
    FSM::GameDailyFsmObject* Start(bool isNewGame) {
        world.Bus().Publish<Msg::StartGameMessage>(isNewGame, GameMode::Daily());
        world.Seconds(0.2);
        return Current();
    }
    // The pause window's home button: the game is left and kept.
    void Leave() {
        world.Bus().Publish<Msg::GameOverMessage>(false);
        world.Seconds(0.2);
    }
};

TEST_F(GameDailyFixture, TodaysFirstTryIsRankedOnTheDaysSeedAndItsLossIsFinalWithItsReplayKept) {
    FSM::GameDailyFsmObject* daily = Start(true);
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(daily->Day(), Today);
    EXPECT_EQ(daily->Kind(), DailyTryKind::Ranked);
    EXPECT_EQ(daily->Seed(), Tessera::GamePlay::DailySeed(Today));
    // The lines come at their own pace, through the recorder, as in play; every offer is skipped.
    std::size_t offers = 0;
    // Steps a second at a time until the result window is asked for. The bound of 180 keeps a game
    // that never ends from hanging the test; the check for exactly one result fails instead.
    for (int second = 0; second < 180 && Requests<::UI::Model::DailyResultUIModel>().empty(); ++second) {
        // Requests holds every offer so far, so a grown count means a new one at the back.
        // Remembering the count answers each offer once; left unanswered, an offer would hold the
        // game up.
        if (const auto asked = Requests<::UI::Model::UIOfferModel>(); asked.size() > offers) {
            offers = asked.size();
            world.Bus().Publish<Msg::OfferResultMessage>(true, Common::ConsumablePair{asked.back()->Consumable()->Uid(), 1});
        }
        world.Seconds(1.0);
    }

    // No video brings it back: the result comes at once, and the day's record is final.
    EXPECT_TRUE(Requests<::UI::Model::UIAdsModel>().empty());
    const auto results = Requests<::UI::Model::DailyResultUIModel>();
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results.front()->Kind(), DailyTryKind::Ranked);
    EXPECT_EQ(results.front()->Day(), Today);
    ASSERT_TRUE(results.front()->Recording().has_value());
    // The recording must carry the day's own seed, or replaying its actions would meet other
    // lines.
    EXPECT_EQ(results.front()->Recording()->Seed, Tessera::GamePlay::DailySeed(Today));
    const auto day = Daily().Records().Day(Today);
    ASSERT_TRUE(day.has_value());
    EXPECT_TRUE(day->IsRanked);
    EXPECT_TRUE(day->IsFinal);
    EXPECT_EQ(day->Score, results.front()->Score());
    // A finished try leaves nothing in the slot to continue.
    EXPECT_FALSE(Daily().Records().SlotTry().has_value());
    // The day's best is kept as a recording of seed and actions that reads back.
    const auto replay = Daily().Records().BestReplayText(Today);
    ASSERT_TRUE(replay.has_value());
    EXPECT_EQ(Tessera::Replay::ActionReplayFile::FormatOf(*replay), Tessera::Replay::ActionRecording::CurrentFormat);
    // Played again without a screen, the kept run ends on the same board with the same score.
    const auto rules = Tessera::GamePlay::PlayRules::Load(Engine::Resources(Tessera::Tests::AssetsFolder()));
    // The rules are loaded afresh from the assets and not borrowed from the running game, so the
    // replay text and the shipped rules alone have to reproduce the run.
    const auto decoded = Tessera::Replay::ActionReplayFile::Decode(*replay, *rules.Grid);
    ASSERT_TRUE(decoded.Content) << decoded.Refusal;
    // Modes are compared by address: decoding has to give back the shared Daily object, not an
    // equal copy.
    EXPECT_EQ(decoded.Content->Mode, &GameMode::Daily());
    const auto verified = Tessera::Replay::ReplayVerifier::Verify(*decoded.Content, rules);
    EXPECT_TRUE(verified.IsMatch);
    // Ties the three together: the score replayed, the score in the day's record and, through the
    // earlier check, the score shown in the result.
    EXPECT_EQ(verified.Score, day->Score);

    // The result's home button leads back to the menu; the next try of the day is practice.
    world.Bus().Publish<Msg::GameOverMessage>(false);
    world.Seconds(0.2);
    FSM::GameDailyFsmObject* again = Start(true);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Kind(), DailyTryKind::Practice);
    EXPECT_EQ(again->Seed(), Tessera::GamePlay::DailySeed(Today)) << "practice plays the same day's lines";
}

// Walks one world through three starts: a new ranked try, the same try continued, and a new game
// on top of it. The ranked right is spent when the try begins, not when it ends, so leaving early
// does not win a second one.
TEST_F(GameDailyFixture, ARankedTryLeftMidGameContinuesRankedInItsOwnSlotAndANewGameAfterItIsPractice) {
    ASSERT_NE(Start(true), nullptr);
    Leave();
    EXPECT_TRUE(world.Root().SaveProgress().IsExistProgress(GameMode::Daily()));
    EXPECT_FALSE(world.Root().SaveProgress().IsExistProgress(GameMode::Endless())) << "the endless save is untouched";

    FSM::GameDailyFsmObject* continued = Start(false);
    ASSERT_NE(continued, nullptr);
    EXPECT_EQ(continued->Kind(), DailyTryKind::Ranked);
    EXPECT_EQ(continued->Day(), Today);
    Leave();

    FSM::GameDailyFsmObject* fresh = Start(true);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Kind(), DailyTryKind::Practice) << "the ranked try was begun already";
    // The record goes on saying ranked for the day even while the game now being played is
    // practice.
    EXPECT_TRUE(Daily().Records().Day(Today)->IsRanked);
}

TEST_F(GameDailyFixture, ARankedTryContinuedAtTheRelaxedPaceGoesOnAsPracticeWithItsScoreFinal) {
    ASSERT_NE(Start(true), nullptr);
    Leave();
    // The pace changes while the game is left, so it is the continuation that meets the new
    // setting.
    world.Root().GameSettings().SetIsRelaxedPace(true);
    FSM::GameDailyFsmObject* continued = Start(false);
    ASSERT_NE(continued, nullptr);
    EXPECT_EQ(continued->Kind(), DailyTryKind::Practice);
    // Turning to practice closes the day's ranked score at once, although the game itself goes on.
    EXPECT_TRUE(Daily().Records().Day(Today)->IsFinal);
    Leave();
    world.Root().GameSettings().SetIsRelaxedPace(false);
    ASSERT_NE(Start(false), nullptr);
    // Reads the state anew, since the pointer from the earlier start belongs to a game that has
    // been left.
    EXPECT_EQ(Current()->Kind(), DailyTryKind::Practice) << "back at the normal pace it stays practice";
}

TEST(GameDaily, ARecordingPlayedBackIsNoTryOfThePlayers) {
    Tessera::Tests::PlayWorld world;
    ASSERT_TRUE(world.IsStarted());
    bool isPlaying = true;
    FSM::Bootstrapper::Options options;
    // The replay manager comes from a factory in the boot options, so it has to be set before
    // Boot. That is why this test builds its own world. The flag stays true throughout, so the
    // daily game starts and ends as a playback.
    options.Root.Services.ReplayManager = [&isPlaying](Engine::MessageBus&, Tessera::Profile::IUserProfile&, Common::IRoutineRunner&,
                                                       const Engine::Runtime&) {
        return std::make_unique<Tessera::Tests::SwitchableReplay>(isPlaying);
    };
    world.Boot(options);
    world.Bus().Publish<Msg::StartGameMessage>(true, GameMode::Daily());
    world.Seconds(0.2);
    auto* daily = world.Root().Fsm().CurrentStateAs<FSM::GameDailyFsmObject>();
    ASSERT_NE(daily, nullptr);
    world.Bus().Publish<Msg::GameOverMessage>(false);
    world.Seconds(0.2);
    // Neither the start nor the end of the playback may leave a record, or watching a recording
    // would use up the day's ranked try.
    EXPECT_FALSE(world.Root().DailyChallenge().Records().Day(Today).has_value()) << "the day is still to play";
    EXPECT_FALSE(world.Root().DailyChallenge().Records().SlotTry().has_value());
}

TEST_F(GameDailyFixture, APastDayAndTheRelaxedPaceArePractice) {
    struct Case {
        const char* Name;
        // Empty means no day is given at boot, and the game takes the calendar's day.
        std::optional<DailyDate> Day;
        bool IsRelaxed;
    };
    const Case cases[] = {
        {"a past day from the command line", DailyDate::Parse("2027-01-10"), false},
        {"the relaxed pace", std::nullopt, true},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.Name);
        // Each sample has its own world, because the day is fixed by the boot options and a try
        // recorded for one sample could change the kind of the next.
        Tessera::Tests::PlayWorld fresh;
        ASSERT_TRUE(fresh.IsStarted());
        FSM::Bootstrapper::Options options;
        options.Root.DailyDay = sample.Day;
        fresh.Boot(options);
        fresh.Root().GameSettings().SetIsRelaxedPace(sample.IsRelaxed);
        fresh.Bus().Publish<Msg::StartGameMessage>(true, GameMode::Daily());
        fresh.Seconds(0.2);
        auto* daily = fresh.Root().Fsm().CurrentStateAs<FSM::GameDailyFsmObject>();
        ASSERT_NE(daily, nullptr);
        // The day expected: 2027-01-10 for the first sample and, with none given, 2027-01-15 for
        // the second.
        const DailyDate played = sample.Day.value_or(Today);
        EXPECT_EQ(daily->Day(), played);
        EXPECT_EQ(daily->Seed(), Tessera::GamePlay::DailySeed(played));
        EXPECT_EQ(daily->Kind(), DailyTryKind::Practice);
        // A practice try still leaves a record for its day, which this line reads; only the ranked
        // mark is missing.
        EXPECT_FALSE(fresh.Root().DailyChallenge().Records().Day(played)->IsRanked);
    }
}

}  // namespace
