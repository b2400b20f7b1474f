/*
 * Drives a booted game through messages on its bus and checks what comes of them in the inventory,
 * the play session, the saved progress and the messages sent back. The fixture boots the world
 * with a replay service the tests can switch, and attaches a recorder to its bus. A test starts a
 * game, sets up stock or a lost board, publishes what the player would cause, and reads the state
 * afterwards. The recorder gathers messages until it is cleared, so tests that count them clear it
 * just before the step under test. World time moves only when a test steps it, so checks made
 * straight after a publish see its immediate effect.
 */
#include "common/inventory/BaseConsumableItemConfig.h"
#include "engine/ui/Button.h"
#include "game/configs/IGamePlayConfig.h"
#include "game/flow/GameEndlessFsmObject.h"
#include "game/flow/GameServices.h"
#include "game/flow/GameStageFsmObject.h"
#include "game/gameplay/GameMode.h"
#include "game/gameplay/IGamePlayManager.h"
#include "game/gameplay/PlaySession.h"
#include "game/messages/Messages.h"
#include "game/model/IField.h"
#include "game/model/IGameField.h"
#include "game/profile/IUserProfile.h"
#include "game/profile/SaveProgress.h"
#include "game/replay/IReplayService.h"
#include "game/services/HouseAdView.h"
#include "game/ui/WindowModels.h"
#include "game/view/GameView.h"
#include "tests/game/flow/PlayWorld.h"
#include "tests/game/flow/SessionClock.h"
#include "tests/game/flow/SwitchableReplay.h"

#include <gtest/gtest.h>

// Boosters, videos for boosters, and continuing a lost game, played over the
// house advertising network with the frames (and so its clock) stepped.

namespace {

namespace Msg = Tessera::Messages;
using Tessera::GamePlay::GameMode;
using Tessera::Tests::MessageRecorder;
using Tessera::Tests::PlayWorld;
using Tessera::Tests::SpawnNow;
using Tessera::Tests::SwitchableReplay;

// What the player does with a video. None means no video is to be answered, so Answer returns
// without looking for a card.
enum class Video { None, Watched, ClosedEarly };

struct BoostersAndContinue : ::testing::Test {
    PlayWorld world;
    // Goes to the replay service at boot and is flipped later by the tests, which set it before
    // starting a game and put it back to false after each case.
    bool isReplayPlaying = false;
    // Built only after Boot, because it needs the running world's bus. Being declared after the
    // world, it is also destroyed before it.
    std::unique_ptr<MessageRecorder> recorder;

    void SetUp() override {
        ASSERT_TRUE(world.IsStarted());
        FSM::Bootstrapper::Options options;
        options.Root.FixedSeed = 99;
        options.Root.Services = FSM::DefaultGameServices(Tessera::Ads::AdsNetworkChoice::House);
        // Must follow the assignment of the default services, which replaces the whole Services
        // value and would wipe out this factory.
        options.Root.Services.ReplayManager = [this](Engine::MessageBus&, Tessera::Profile::IUserProfile&, Common::IRoutineRunner&,
                                                     const Engine::Runtime&) {
            return std::make_unique<SwitchableReplay>(isReplayPlaying);
        };
        world.Boot(options);
        recorder = std::make_unique<MessageRecorder>(world.Bus());
        recorder->Record<Msg::AppliedBoostMessage>()
            .Record<Msg::UIOpenWindowMessage>()
            .Record<Msg::InterstitialMessage>()
            .Record<Msg::GameOverMessage>();
    }

    Common::IInventory& Inventory() { return world.Root().UserProfile().Inventory().Inventory(); }
    const Tessera::Configs::IGamePlayConfig& Config() { return world.Root().GamePlayConfig(); }
    int Count(const std::string& uid) { return Inventory().GetConsumableCount(uid); }
    std::string Froze() { return Config().FrozeConsumable()->Uid(); }
    std::string RemoveLines() { return Config().Remove3LineConsumable()->Uid(); }
    Tessera::Ads::HouseAdView* Card() { return world.World().FindObjectOfType<Tessera::Ads::HouseAdView>(); }

    static bool IsSpawnRunning(FSM::BaseGameFSMObject& state) { return state.Session() && state.Session()->IsSpawnRunning(); }
    // Counts the filled cells of the field: a cell that is null or has a value of zero or less
    // does not count.
    static int Pieces(FSM::BaseGameFSMObject& state) {
        int pieces = 0;
        for (const auto& cell : state.GamePlayManager()->GameField().Field().GetField()) {
            pieces += cell && cell->Value() > 0 ? 1 : 0;
        }
        return pieces;
    }

    // Lets the house card that was asked for run its course: to the end and closed, or closed at once.
    void Answer(Video video) {
        if (video == Video::None) {
            return;
        }
        // A failed assertion here leaves only this helper, not the test that called it, so the
        // caller's own checks still run.
        Tessera::Ads::HouseAdView* card = Card();
        ASSERT_NE(card, nullptr) << "a video was asked for";
        if (video == Video::Watched) {
            // The wait before the click is all that separates the two outcomes; an early close
            // clicks with no time stepped.
            world.Seconds(5.1);
        }
        Engine::GameObject* close = card->GetGameObject().FindChild("Card")->FindChild("Close");
        ASSERT_NE(close, nullptr);
        close->GetComponent<Engine::Button>()->Click();
        world.Seconds(1.0);
    }

    // Spawns lines at once until the board overflows, skipping every offer on the way.
    void PlayUntilLost(FSM::BaseGameFSMObject& state) {
        // The bound keeps a board that never fills from looping for ever: at most 80 spawns, 0.3
        // seconds apart, and then the assertion below fails.
        for (int i = 0; i < 80 && !state.IsLost(); ++i) {
            for (const auto& open : recorder->All<Msg::UIOpenWindowMessage>()) {
                // Other windows are opened through the same message, so the cast picks out the
                // offers and leaves the rest alone.
                if (auto offer = std::dynamic_pointer_cast<const ::UI::Model::UIOfferModel>(open->Model())) {
                    world.Bus().Publish<Msg::UICloseWindowMessage>(Tessera::UI::WindowTypes::Offer(), Common::WindowResult::Undefined);
                    world.Bus().Publish<Msg::OfferResultMessage>(true, Common::ConsumablePair{offer->Consumable()->Uid(), 1});
                }
            }
            // Keeps an offer already answered from being answered again on the next pass. It also
            // discards whatever the caller had recorded, and windows opened by the last spawn stay
            // in the recorder afterwards.
            recorder->Clear();
            SpawnNow(state);
            world.Seconds(0.3);
        }
        ASSERT_TRUE(state.IsLost());
    }
};

TEST_F(BoostersAndContinue, EachBoosterIsUsedFromStockByVideoOrFreeInAReplay) {
    struct Case {
        const char* Name;
        bool IsFreeze;
        int Count;
        bool IsReplay;
        Video Answer;
        int CountAfter;
        bool IsApplied;
    };
    // Both boosters go through the same four situations. With two in stock, one use leaves 1 and
    // is applied; with none, a watched video applies the booster while the count stays 0, and a
    // video closed early changes nothing.
    const Case cases[] = {
        {"two in stock", false, 2, false, Video::None, 1, true},
        {"two in stock", true, 2, false, Video::None, 1, true},
        {"none, video watched", false, 0, false, Video::Watched, 0, true},
        {"none, video watched", true, 0, false, Video::Watched, 0, true},
        {"none, video closed early", false, 0, false, Video::ClosedEarly, 0, false},
        {"none, video closed early", true, 0, false, Video::ClosedEarly, 0, false},
        {"none, in a replay", false, 0, true, Video::None, 0, true},
        {"none, in a replay", true, 0, true, Video::None, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Name) + (c.IsFreeze ? " (freeze)" : " (remove lines)"));
        // A played-back game is one from its start.
        isReplayPlaying = c.IsReplay;
        world.Bus().Publish<Msg::StartGameMessage>(true, GameMode::Endless());
        world.Seconds(0.3);
        auto* state = world.Root().Fsm().CurrentStateAs<FSM::GameEndlessFsmObject>();
        ASSERT_NE(state, nullptr);
        // No timed line may hide what the booster did: the lines are held back as the tutorial holds them.
        state->Session()->SetIsTutorialHoldingLines(true);
        // Counts field updates that report three removed lines, not the lines themselves, so one
        // use of the booster gives 1 and not 3.
        int removals = 0;
        auto counting = state->GamePlayManager()->FieldChanged().Subscribe(
            [&removals](const Tessera::GamePlay::UpdateData& update) { removals += update.RemoveLines == 3 ? 1 : 0; });
        const std::string uid = c.IsFreeze ? Froze() : RemoveLines();
        // Sets the stock for this row; the rows share one inventory, and the booster left over
        // from a stocked row must not stand in for a video in a later one.
        Inventory().UpdateConsumables({{uid, c.Count}});
        recorder->Clear();

        world.Bus().Publish<Msg::UseBoosterRecord>(uid, 1);
        if (c.IsReplay) {
            EXPECT_EQ(Card(), nullptr) << "a replay never asks for a video";
        }
        Answer(c.Answer);

        EXPECT_EQ(Count(uid), c.CountAfter);
        if (c.IsFreeze) {
            EXPECT_EQ(state->GamePlayManager()->IsFrozeTimer(), c.IsApplied);
            // A video closed early sends no message at all, unlike a freeze refused because one is
            // already running, which sends one marked as not applied.
            EXPECT_EQ(recorder->All<Msg::AppliedBoostMessage>().size(), c.IsApplied ? 1U : 0U);
            EXPECT_EQ(removals, 0);
        } else {
            EXPECT_EQ(removals, c.IsApplied ? 1 : 0);
            EXPECT_FALSE(state->GamePlayManager()->IsFrozeTimer());
        }
        // The handler holds a reference to this pass's removals, so it has to be detached before
        // that variable goes out of scope.
        counting.Dispose();
        world.Bus().Publish<Msg::PlayerClickCloseMessage>(false);
        isReplayPlaying = false;
    }
}

TEST_F(BoostersAndContinue, TheFreezeEndsOnItsOwnAndASecondOneIsNotSpentMeanwhile) {
    auto* state = world.StartNewGame<FSM::GameStageFsmObject>(GameMode::Stage());
    ASSERT_NE(state, nullptr);
    Inventory().UpdateConsumables({{Froze(), 2}});
    world.Bus().Publish<Msg::UseBoosterRecord>(Froze(), 1);
    // No time is stepped between the two uses, so the second arrives while the first freeze is
    // still on.
    world.Bus().Publish<Msg::UseBoosterRecord>(Froze(), 1);
    EXPECT_EQ(Count(Froze()), 1) << "the second use, while frozen, keeps its booster";
    EXPECT_FALSE(IsSpawnRunning(*state));
    // Half a second past the configured length, so the check does not fall on the very moment the
    // freeze ends.
    world.Seconds(Config().TimeFroze() + 0.5);
    EXPECT_FALSE(state->GamePlayManager()->IsFrozeTimer());
    const auto applied = recorder->All<Msg::AppliedBoostMessage>();
    ASSERT_EQ(applied.size(), 2U);
    EXPECT_TRUE(applied[0]->IsApplied());
    EXPECT_FALSE(applied[1]->IsApplied());
    EXPECT_TRUE(IsSpawnRunning(*state)) << "lines come again";
}

TEST_F(BoostersAndContinue, AddingABoosterTakesAWatchedVideo) {
    auto* state = world.StartNewGame<FSM::GameStageFsmObject>(GameMode::Stage());
    ASSERT_NE(state, nullptr);
    Inventory().UpdateConsumables({{RemoveLines(), 4}});
    // A video is asked for although there is stock. The early close adds nothing and the watched
    // one adds one, so 4 becomes 5; a reward for both would give 6.
    for (const Video video : {Video::ClosedEarly, Video::Watched}) {
        world.Bus().Publish<Msg::AddBoosterMessage>(RemoveLines());
        Answer(video);
    }
    EXPECT_EQ(Count(RemoveLines()), 5);
}

// A loss, a watched video on the panel's behalf, a loss again, and a decline.
TEST_F(BoostersAndContinue, AVideoContinuesALostGameAndADeclineEndsIt) {
    auto* state = world.StartNewGame<FSM::GameEndlessFsmObject>(GameMode::Endless());
    ASSERT_NE(state, nullptr);
    // Leaves a save behind on purpose: without one, the later check that the loss removed it would
    // pass without proving anything.
    world.Bus().Publish<Msg::PlayerClickCloseMessage>(true);
    ASSERT_TRUE(world.Root().SaveProgress().IsExistProgress(GameMode::Endless()));
    world.Bus().Publish<Msg::StartGameMessage>(false, GameMode::Endless());
    world.Seconds(0.3);
    // The game was started again, so the state is fetched anew instead of using the pointer from
    // the first game.
    state = world.Root().Fsm().CurrentStateAs<FSM::GameEndlessFsmObject>();
    ASSERT_NE(state, nullptr);

    PlayUntilLost(*state);
    EXPECT_FALSE(world.Root().SaveProgress().IsExistProgress(GameMode::Endless())) << "a lost board is not kept";
    ASSERT_FALSE(IsSpawnRunning(*state)) << "no line comes to a lost board";
    const double elapsed = state->Session()->SpawnClock();
    const int piecesWhenLost = Pieces(*state);

    // The answer is published directly, so no card is shown and no time passes. That is why the
    // spawn clock can be compared for exact equality below.
    world.Bus().Publish<Msg::AdsSkipMessage>(Msg::UserChoose::ViewAds);
    EXPECT_FALSE(state->IsLost());
    EXPECT_EQ(state->NumContinue(), 1);
    EXPECT_TRUE(IsSpawnRunning(*state));
    EXPECT_EQ(state->Session()->SpawnClock(), elapsed) << "the countdown goes on from where it stopped";
    world.Seconds(1.0);
    // Only a drop is checked, not an exact number, because spawning is running again during the
    // second just stepped.
    EXPECT_LT(Pieces(*state), piecesWhenLost) << "three bottom lines are gone";
    world.Root().SaveProgress().Save();
    EXPECT_TRUE(world.Root().SaveProgress().IsExistProgress(GameMode::Endless())) << "a continued game is saved as usual";

    PlayUntilLost(*state);
    // Drops windows left from the last pass of PlayUntilLost, so the single one expected below can
    // only come from the decline.
    recorder->Clear();
    world.Bus().Publish<Msg::AdsSkipMessage>(Msg::UserChoose::SkipAds);
    ASSERT_EQ(recorder->All<Msg::UIOpenWindowMessage>().size(), 1U);
    const auto model = std::dynamic_pointer_cast<const ::UI::Model::GameOverUIModel>(recorder->Last<Msg::UIOpenWindowMessage>()->Model());
    ASSERT_NE(model, nullptr);
    // Compares addresses, not values: the model has to refer to the very object that
    // GameMode::Endless() returns.
    EXPECT_EQ(&model->Mode(), &GameMode::Endless());
    EXPECT_EQ(state->NumContinue(), 0);
    EXPECT_FALSE(world.Root().SaveProgress().IsExistProgress(GameMode::Endless()));
    // Leaving now, or quitting, keeps nothing to be lost again.
    world.Bus().Publish<Msg::GameOverMessage>(false);
    world.Root().SaveProgress().Save();
    EXPECT_FALSE(world.Root().SaveProgress().IsExistProgress(GameMode::Endless()));
}

TEST_F(BoostersAndContinue, AnInterstitialComesBeforeTheNextLevelOnlyFromItsLevelAndNeverInAReplay) {
    // The rows are built around the configured level. If it were 5, level 4 would ask for nothing,
    // levels 5 and 8 would ask once each, and level 5 in a replay would ask for nothing.
    const int from = Config().InterstitialLevel();
    struct Case {
        int Level;
        bool IsReplay;
        bool IsAsked;
    };
    for (const Case& c : {Case{from - 1, false, false}, Case{from, false, true}, Case{from + 3, false, true}, Case{from, true, false}}) {
        SCOPED_TRACE(c.Level);
        // A played-back game is one from its start.
        isReplayPlaying = c.IsReplay;
        auto* state = world.StartNewGame<FSM::GameStageFsmObject>(GameMode::Stage());
        ASSERT_NE(state, nullptr);
        // The player's level is held in the inventory as a consumable, so setting its count sets
        // the level.
        Inventory().UpdateConsumables({{Config().LevelConsumable()->Uid(), c.Level}});
        recorder->Clear();
        world.Bus().Publish<Msg::ContinueGameRecord>();
        // Read with no time stepped, so the request has to be sent while the continue message is
        // being handled.
        const auto asked = recorder->All<Msg::InterstitialMessage>();
        ASSERT_EQ(asked.size(), c.IsAsked ? 1U : 0U);
        if (c.IsAsked) {
            EXPECT_EQ(asked.front()->Placement(), "CONTINUE_LEVEL_UP");
        }
        world.Bus().Publish<Msg::PlayerClickCloseMessage>(false);
        world.Seconds(0.1);
        isReplayPlaying = false;
    }
}

}  // namespace
