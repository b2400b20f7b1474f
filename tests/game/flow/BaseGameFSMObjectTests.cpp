/*
 * Plays the stage and endless states inside a whole test world and checks what a game owes the
 * player from start to end: counters, pauses, time played, saving, best score and statistics.
 * Tests act as the game's own parts do, by publishing messages on the bus, by changing the
 * inventory or by clicking, and then let the world run for some seconds or frames. Results are
 * read from the recorder, which keeps published messages and analytics events, from the session's
 * clocks and from the files on disk. In GameOverMessage true restarts and false leaves for the
 * menu; in StartGameMessage true starts a new game and false continues a saved one.
 */
#include "engine/ui/Button.h"
#include "game/flow/GameEndlessFsmObject.h"
#include "game/flow/GameStageFsmObject.h"
#include "game/flow/MainMenuFSMObject.h"
#include "game/gameplay/GameMode.h"
#include "game/gameplay/IGamePlayManager.h"
#include "game/gameplay/PlaySession.h"
#include "game/model/IGameField.h"
#include "game/model/ILevelDataHolder.h"
#include "game/profile/IGameSettings.h"
#include "game/profile/LocalStorage.h"
#include "game/profile/SaveProgress.h"
#include "game/profile/UserProfile.h"
#include "game/services/HouseAdView.h"
#include "game/view/IGameView.h"
#include "tests/game/flow/BotSupport.h"
#include "tests/game/flow/PlaySessionSupport.h"

#include <cmath>
#include <fstream>
#include <functional>

namespace {

namespace Msg = Tessera::Messages;
namespace Analytics = Tessera::Analytics;
using Tessera::GamePlay::GameMode;
using Tessera::Tests::SpawnNow;

// Adds nothing to the shared fixture. TEST_F names a suite after its class, so this gives the
// tests here a suite name of their own.
struct BaseGameFSMObjectFixture : Tessera::Tests::PlaySessionFixture {};

TEST_F(BaseGameFSMObjectFixture, ANewGameOpensTheGameWindowWithFreshCountersAndCountsTheStart) {
    // Leftovers of an earlier game, so that the reset is seen as a change: without them a score of
    // 0 would prove nothing.
    Inventory().UpdateConsumables({{Score(), 55}, {Config().MaxValueConsumable()->Uid(), 30}});
    auto* stage = world.StartNewGame<FSM::GameStageFsmObject>(GameMode::Stage());
    ASSERT_NE(stage, nullptr);
    // One update before the first lines (whose own merges may score at once).
    EXPECT_TRUE(WasUpdatedTogether({{Config().MaxValueConsumable()->Uid(), Config().MinNumberValue()}, {Score(), 0}}));
    ASSERT_EQ(Requests<::UI::Model::GameWindowModel>().size(), 1U);
    // Addresses are compared: the window has to show this game's own view, not an equal one.
    EXPECT_EQ(&Requests<::UI::Model::GameWindowModel>().front()->GameView(), stage->GameView());
    const auto started = recorder->Last<Analytics::LevelStartedEvent>();
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(started->Level(), 1);
    EXPECT_EQ(started->Count(), 1);
    EXPECT_TRUE(IsSpawnRunning(*stage)) << "the tutorial is not active: lines come";
    EXPECT_FALSE(recorder->All<Msg::GamePlayTimerMessage>().empty()) << "the countdown ticks";
}

// A pause asked for twice is one pause window, and its closing ends the pause:
// no second resume is owed that nobody would ever give.
TEST_F(BaseGameFSMObjectFixture, APauseAskedForTwiceEndsWhenItsWindowCloses) {
    auto* stage = world.StartNewGame<FSM::GameStageFsmObject>(GameMode::Stage());
    ASSERT_NE(stage, nullptr);
    world.Bus().Publish<Msg::PauseMessage>(true);
    world.Bus().Publish<Msg::PauseMessage>(true);
    EXPECT_EQ(Requests<::UI::Model::PauseUIModel>().size(), 2U) << "each pause asks for the pause window";
    EXPECT_FALSE(IsSpawnRunning(*stage));
    EXPECT_TRUE(IsTimeStopped(*stage));
    // The recorder keeps all ticks since the start, so a standing countdown shows as a total that
    // no longer grows.
    const auto ticks = recorder->All<Msg::GamePlayTimerMessage>().size();
    world.Seconds(0.5);
    EXPECT_EQ(recorder->All<Msg::GamePlayTimerMessage>().size(), ticks) << "the countdown stands still while paused";
    // One close answers both requests. If pauses were counted, one would be left over and the
    // lines would stay away.
    world.Bus().Publish<Msg::UICloseWindowMessage>(Tessera::UI::WindowTypes::PausePanel(), Common::WindowResult::Undefined);
    EXPECT_TRUE(IsSpawnRunning(*stage));
    EXPECT_FALSE(IsTimeStopped(*stage));
    world.Bus().Publish<Msg::PauseMessage>(false);  // the window's own word that the pause is over changes nothing more
    EXPECT_TRUE(IsSpawnRunning(*stage));
}

// Every cause that takes the player away from the board stops every game
// clock (the lines, a running freeze and the countdown on screen) until that
// cause is over; the end of any other cause changes nothing.
TEST_F(BaseGameFSMObjectFixture, EveryCauseOfAPauseStopsEveryGameClockUntilItsOwnEnd) {
    using Action = std::function<void()>;
    auto& bus = world.Bus();
    // Makes an action that closes the given window. The type is copied into it, because the action
    // is run long after the argument is gone.
    auto closeWindow = [&bus](const Common::WindowType& type) {
        return [&bus, type] { bus.Publish<Msg::UICloseWindowMessage>(type, Common::WindowResult::Undefined); };
    };
    // Closes the advertisement the way a player does. The close button appears after a delay, so
    // the world runs on for 3.2 s if it is not there yet. The assertion leaves this lambda, not
    // the test.
    auto clickCardClose = [this] {
        auto* card = world.World().FindObjectOfType<Tessera::Ads::HouseAdView>();
        ASSERT_NE(card, nullptr) << "the advertisement is up";
        if (!card->IsCloseShown()) {
            world.Seconds(3.2);
        }
        card->GetGameObject().FindChild("Card")->FindChild("Close")->GetComponent<Engine::Button>()->Click();
    };
    // The order is part of the test: Case::Others refers to these by index. 0 is the return of the
    // application, 1 the end of a full-screen advertisement, 2 the closing of the pause window and
    // 3 that of the rate-us window.
    const Action otherEnds[] = {
        [&bus] { bus.Publish<Msg::ApplicationPauseMessage>(false); },
        [&bus] { bus.Publish<Msg::FullScreenAdMessage>(false); },
        closeWindow(Tessera::UI::WindowTypes::PausePanel()),
        closeWindow(Tessera::UI::WindowTypes::RateUs()),
    };
    struct Case {
        const char* Name;
        Action Begin;
        // The ends of the other causes (indices into otherEnds) that leave this one standing.
        std::vector<int> Others;
        // The cause's own end, in steps: the game stands until the last one.
        std::vector<Action> Ends;
    };
    // The cases are built before any game exists, so they hold a reference to this pointer and
    // read it when they run. The loop has to set it before it calls Begin.
    FSM::BaseGameFSMObject* current = nullptr;
    const std::string freeze = Config().FrozeConsumable()->Uid();
    const std::string video = Config().Remove3LineConsumable()->Uid();
    // Others leaves out whatever is an end of the cause itself. An advertisement therefore skips
    // 1, and the window going out of sight skips both 0 and 2, because it ends in two steps: the
    // application comes back, then the pause window is closed.
    const Case cases[] = {
        // First: a video would put the next interstitial 45 s off.
        {"an interstitial", [&bus] { bus.Publish<Msg::InterstitialMessage>("HOME_BUTTON", nullptr); }, {0, 2, 3}, {clickCardClose}},
        {"the pause button",
         [&bus] { bus.Publish<Msg::PauseMessage>(true); },
         {0, 1, 3},
         {closeWindow(Tessera::UI::WindowTypes::PausePanel())}},
        {"the window goes out of sight",
         [this] { world.App().NotifyPause(true); },
         {1, 3},
         {[this] { world.App().NotifyPause(false); }, closeWindow(Tessera::UI::WindowTypes::PausePanel())}},
        {"a rewarded video for a booster", [&bus, &video] { bus.Publish<Msg::AddBoosterMessage>(video); }, {0, 2, 3}, {clickCardClose}},
        {"the rate-us question",
         [this, &bus, &current] {
             bus.Publish<Msg::UIOpenWindowMessage>(std::make_shared<::UI::Model::RateUsUiModel>(nullptr));
             // A second after the window, behind what the board's timeline still has to show.
             for (int frame = 0; frame < 600 && !IsTimeStopped(*current); ++frame) {
                 world.Frame();
             }
         },
         {0, 1, 2},
         {closeWindow(Tessera::UI::WindowTypes::RateUs())}},
    };
    // The interstitials' pace lets the first come 45 s into the run.
    world.Seconds(46.0);
    for (const Case& test : cases) {
        auto* stage = world.StartNewGame<FSM::GameStageFsmObject>(GameMode::Stage());
        ASSERT_NE(stage, nullptr) << test.Name;
        current = stage;
        Tessera::GamePlay::PlaySession* session = stage->Session();
        ASSERT_NE(session, nullptr);
        world.Seconds(0.5);
        // The clock must have moved before the pause, or its standing still afterwards would prove
        // nothing.
        const double linesBefore = session->SpawnClock();
        ASSERT_GT(linesBefore, 0.0) << test.Name << ": the lines' clock runs";

        test.Begin();
        EXPECT_FALSE(session->IsSpawnRunning()) << test.Name;
        EXPECT_TRUE(IsTimeStopped(*stage)) << test.Name;
        // Read after Begin, not before: the rate-us case runs frames in there, and the line clock
        // goes on until the pause takes hold.
        const double linesStopped = session->SpawnClock();
        auto ticks = recorder->All<Msg::GamePlayTimerMessage>().size();
        world.Seconds(2.0);
        // Compared exactly, although these are doubles: a stopped clock has nothing added to it,
        // so even a tiny step is a fault.
        EXPECT_EQ(session->SpawnClock(), linesStopped) << test.Name << ": no line comes nearer";
        EXPECT_EQ(recorder->All<Msg::GamePlayTimerMessage>().size(), ticks) << test.Name << ": the countdown stands";
        for (const int other : test.Others) {
            otherEnds[other]();
        }
        world.Seconds(0.5);
        EXPECT_EQ(session->SpawnClock(), linesStopped) << test.Name << ": another cause's end resumes nothing";
        for (std::size_t step = 0; step < test.Ends.size(); ++step) {
            // Checked before each step, so for a cause that ends in two steps it also shows that
            // the first alone resumes nothing.
            EXPECT_EQ(session->SpawnClock(), linesStopped) << test.Name << ": until the end of the cause, step " << step;
            test.Ends[step]();
            world.Frame();
        }
        world.Seconds(0.5);
        EXPECT_GT(session->SpawnClock(), linesStopped) << test.Name << ": the lines come again";
        EXPECT_TRUE(session->IsSpawnRunning()) << test.Name;

        // The same cause over a running freeze: the freeze's time stands too.
        Inventory().UpdateConsumables({{freeze, 1}});
        bus.Publish<Msg::UseBoosterRecord>(freeze, 1);
        world.Seconds(0.5);
        const double frozenBefore = session->FreezeClock();
        ASSERT_GT(frozenBefore, 0.0) << test.Name << ": the freeze runs";
        // The video's card closes with the same click as the interstitial's, so the ends of this
        // case fit both.
        if (std::string(test.Name) == "an interstitial") {
            // One interstitial in 45 s: the freeze is checked under a video instead.
            bus.Publish<Msg::AddBoosterMessage>(video);
        } else {
            test.Begin();
        }
        const double frozenStopped = session->FreezeClock();
        ticks = recorder->All<Msg::GamePlayTimerMessage>().size();
        world.Seconds(2.0);
        EXPECT_EQ(session->FreezeClock(), frozenStopped) << test.Name << ": the freeze stands";
        EXPECT_EQ(recorder->All<Msg::GamePlayTimerMessage>().size(), ticks) << test.Name << ": the countdown stands under the freeze";
        // Two separate holds on the lines: the freeze and the pause. Both must be in place here,
        // so that ending one cannot be taken for ending the other.
        EXPECT_TRUE(session->IsFrozen() && session->Pauses().IsStopped())
            << test.Name << ": the freeze's hold on the lines and the cause's";
        for (const auto& end : test.Ends) {
            end();
            world.Frame();
        }
        world.Seconds(0.5);
        EXPECT_GT(session->FreezeClock(), frozenStopped) << test.Name << ": the freeze runs on";
        // The pause is over but the lines still wait, because the freeze has time left.
        EXPECT_TRUE(session->IsFrozen() && !session->Pauses().IsStopped() && !session->IsSpawnRunning())
            << test.Name << ": only the freeze holds the lines";
        // Leaves for the menu, so the next cause meets a new game without a freeze.
        bus.Publish<Msg::GameOverMessage>(false);
        world.Frame();
    }
}

// Seconds played are counted across leaving, restarting and leaving again:
// every accounting moves the start stamp on by the whole seconds it counted,
// so nothing is counted twice and no fraction is lost.
TEST_F(BaseGameFSMObjectFixture, SecondsPlayedAddUpAcrossLeavingAndRestarting) {
    // The counter may hold time from before, so the test compares differences.
    const int before = Count(TimeInGame());
    auto* stage = world.StartNewGame<FSM::GameStageFsmObject>(GameMode::Stage());
    ASSERT_NE(stage, nullptr);
    world.Seconds(3.6);
    world.Bus().Publish<Msg::PlayerClickCloseMessage>(false);
    // Whole seconds are counted: 3.6 s, and the 0.2 s it takes to start, make 3.
    EXPECT_EQ(Count(TimeInGame()), before + 3);
    auto* menu = world.Root().Fsm().CurrentStateAs<FSM::MainMenuFSMObject>();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->Model(), nullptr) << "closing the game hands the main menu its services";

    auto* endless = world.StartNewGame<FSM::GameEndlessFsmObject>(GameMode::Endless());
    ASSERT_NE(endless, nullptr);
    world.Seconds(2.5);
    world.Bus().Publish<Msg::GameOverMessage>(true);
    const auto restart = recorder->Last<Analytics::LevelFinishedEvent>();
    ASSERT_NE(restart, nullptr);
    EXPECT_EQ(restart->Result(), "restart");
    // 0.2 + 2.5 s gives 2 whole seconds and leaves 0.7 s for the next accounting.
    EXPECT_EQ(restart->Time(), 2);
    world.Seconds(1.7);
    world.Bus().Publish<Msg::GameOverMessage>(false);
    const auto leave = recorder->Last<Analytics::LevelFinishedEvent>();
    ASSERT_NE(leave, nullptr);
    EXPECT_EQ(leave->Result(), "leave");
    EXPECT_EQ(leave->Time(), 1) << "the level's time starts again at the restart";
    // 0.2 s to the view, 2.5 s, 0.2 s... : the whole endless visit, counted once.
    const double visit = 0.2 + 2.5 + 1.7;
    // 4.4 s give 4. Rounding the two parts down separately, 2.7 to 2 and 1.7 to 1, would give 3;
    // the 0.7 s carried over the restart makes the difference.
    EXPECT_EQ(Count(TimeInGame()), before + 3 + static_cast<int>(std::floor(visit)));
    ASSERT_NE(world.Root().Fsm().CurrentStateAs<FSM::MainMenuFSMObject>(), nullptr);
    EXPECT_NE(world.Root().Fsm().CurrentStateAs<FSM::MainMenuFSMObject>()->Model(), nullptr);
}

// The line clock starts with the game (its board laid out and filled), not
// with the screen's making: the first timed line comes a whole period of
// game time after the starting lines.
TEST_F(BaseGameFSMObjectFixture, TheFirstTimedLineComesAWholePeriodAfterTheStartingLines) {
    // Sent by hand and followed by a single frame, so that the subscription below is in place
    // before the starting lines appear.
    world.Bus().Publish<Msg::StartGameMessage>(true, GameMode::Stage());
    world.Frame();
    auto* stage = world.Root().Fsm().CurrentStateAs<FSM::GameStageFsmObject>();
    ASSERT_NE(stage, nullptr);
    std::vector<double> lines;
    Engine::Subscription spawned = stage->GamePlayManager()->GameField().Spawned().Subscribe(
        [&](const Tessera::Model::Field::CellLines&) { lines.push_back(world.Now()); });
    const double period = Config().TimeSpawnLines();
    // Long enough for the start and one period, too short for a second timed line.
    world.Seconds(period + 1.0);
    ASSERT_EQ(lines.size(), 2U) << "the starting lines, then one timed line";
    EXPECT_NEAR(lines[1] - lines[0], period, 0.05);
}

TEST_F(BaseGameFSMObjectFixture, ARestartSetsLevelOneAndScoreZeroAndStartsTheLevelAgain) {
    // The modes are handled by address, which works because GameMode gives the same object each
    // time; the comparison further down relies on it.
    for (const auto* mode : {&GameMode::Stage(), &GameMode::Endless()}) {
        // Forgets the messages of the first mode, which would otherwise satisfy the checks for the
        // second.
        recorder->Clear();
        world.Bus().Publish<Msg::StartGameMessage>(true, *mode);
        world.Seconds(0.2);
        Inventory().UpdateConsumables({{Level(), 1}, {Score(), 40}});
        // A stage game is put on level 3, so that going back to level 1 is a visible change.
        if (mode == &GameMode::Stage()) {
            Inventory().UpdateConsumables({{Level(), 3}});
        }
        // The restart comes out of a pause, as when it is chosen in the pause window.
        world.Bus().Publish<Msg::PauseMessage>(true);
        world.Bus().Publish<Msg::GameOverMessage>(true);
        EXPECT_EQ(Count(Level()), 1) << mode->Name();
        // Both counters have to change in one update. In two steps, a listener could see level 1
        // with the old score of 40, or the old level with a score of 0.
        EXPECT_TRUE(WasUpdatedTogether({{Score(), 0}, {Level(), 1}})) << mode->Name();
        const auto finished = recorder->Last<Analytics::LevelFinishedEvent>();
        ASSERT_NE(finished, nullptr);
        // The event reports the score as it was before the reset, so it has to be taken first.
        EXPECT_EQ(finished->Score(), 40);
        EXPECT_EQ(recorder->Last<Analytics::LevelStartedEvent>()->Level(), 1);
        // Ends the pause and leaves, so the next mode starts from the menu.
        world.Bus().Publish<Msg::PauseMessage>(false);
        world.Bus().Publish<Msg::GameOverMessage>(false);
    }
}

TEST_F(BaseGameFSMObjectFixture, ALostGameKeepsTheBestScoreCountsTheTimeAndOffersToContinue) {
    auto* endless = world.StartNewGame<FSM::GameEndlessFsmObject>(GameMode::Endless());
    ASSERT_NE(endless, nullptr);
    auto& info = world.Root().UserProfile().Info();
    // A best score of 10 is already beaten by the 25 set next, so the result does not depend on
    // what the lost game scores.
    info.SetBestScore(GameMode::Endless(), 10);
    Inventory().UpdateConsumables({{Score(), 25}});
    const int timeBefore = Count(TimeInGame());
    world.Seconds(1.2);
    PlayUntilLost(*endless);
    ASSERT_EQ(Requests<::UI::Model::UIAdsModel>().size(), 1U);
    EXPECT_EQ(&Requests<::UI::Model::UIAdsModel>().front()->Mode(), &GameMode::Endless());
    // At least 25, because merges while playing on may add to it.
    EXPECT_GE(info.GetBestScore(GameMode::Endless()), 25);
    EXPECT_GT(Count(TimeInGame()), timeBefore);
    EXPECT_FALSE(IsSpawnRunning(*endless)) << "no line comes while the offer to continue is open";

    // Leaving afterwards reports "leave" with the continues and goes back to the menu with the same services.
    world.Bus().Publish<Msg::GameOverMessage>(false);
    const auto leave = recorder->Last<Analytics::LevelFinishedEvent>();
    ASSERT_NE(leave, nullptr);
    EXPECT_EQ(leave->Result(), "leave");
    EXPECT_EQ(leave->Continues(), 0);
    auto* menu = world.Root().Fsm().CurrentStateAs<FSM::MainMenuFSMObject>();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->Model(), nullptr);
    // The same object and not just an equal one: the menu gets back the services that the game was
    // given.
    EXPECT_EQ(&menu->Model()->AdsManager(), &world.Root().AdsManager());
    // Last gives a pointer, and there must be a message before it is read.
    ASSERT_FALSE(recorder->All<Msg::UICloseWindowMessage>().empty());
    EXPECT_EQ(recorder->Last<Msg::UICloseWindowMessage>()->WindowType(), Tessera::UI::WindowTypes::Game());
    EXPECT_EQ(recorder->Last<Msg::UICloseWindowMessage>()->WindowResult(), Common::WindowResult::Back);
}

TEST_F(BaseGameFSMObjectFixture, ClosingWithSavingKeepsTheBoardForTheNextVisit) {
    auto* stage = world.StartNewGame<FSM::GameStageFsmObject>(GameMode::Stage());
    ASSERT_NE(stage, nullptr);
    world.Bus().Publish<Msg::PlayerClickCloseMessage>(true);
    EXPECT_TRUE(world.Root().SaveProgress().IsExistProgress(GameMode::Stage()));

    // Continuing loads it and leaves the counters as they are.
    Inventory().UpdateConsumables({{Score(), 17}});
    world.Bus().Publish<Msg::StartGameMessage>(false, GameMode::Stage());
    world.Seconds(0.2);
    auto* again = world.Root().Fsm().CurrentStateAs<FSM::GameStageFsmObject>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Count(Score()), 17);
    // Counts the cells that hold a piece. A cell can be null, so that is tested before its value
    // is read.
    int pieces = 0;
    for (const auto& cell : again->GamePlayManager()->GameField().Field().GetField()) {
        pieces += cell && cell->Value() > 0 ? 1 : 0;
    }
    EXPECT_GT(pieces, 0);
}

TEST_F(BaseGameFSMObjectFixture, AnUnreadableSavedBoardStartsANewGame) {
    // Nothing may have been saved yet, so the folder is created before the stream opens a file in
    // it.
    std::filesystem::create_directories(world.DataPath());
    {
        std::ofstream broken(world.DataPath() / Tessera::Storages::SaveProgress::ProgressFileName(GameMode::Endless()));
        // Cut off after the opening bracket, as a write that was interrupted leaves it. The stream
        // closes with this block, before the game reads the file.
        broken << "{\"field\": [";
    }
    Inventory().UpdateConsumables({{Score(), 17}});
    world.Bus().Publish<Msg::StartGameMessage>(false, GameMode::Endless());
    world.Seconds(0.2);
    auto* endless = world.Root().Fsm().CurrentStateAs<FSM::GameEndlessFsmObject>();
    ASSERT_NE(endless, nullptr);
    // Although the message asks to continue, the counters are reset as for a new game: a score of
    // 17 would not belong to the new board.
    EXPECT_TRUE(WasUpdatedTogether({{Config().MaxValueConsumable()->Uid(), Config().MinNumberValue()}, {Score(), 0}}));
    int pieces = 0;
    for (const auto& cell : endless->GamePlayManager()->GameField().Field().GetField()) {
        pieces += cell && cell->Value() > 0 ? 1 : 0;
    }
    EXPECT_GT(pieces, 0) << "the starting lines are on the board";
}

// What a crash, a kill or a dead battery finds on disk: the board after the
// last settled turn, whatever the turn was, and the profile of that frame.
TEST_F(BaseGameFSMObjectFixture, EverySettledTurnIsOnDiskBeforeTheNextFrame) {
    auto* stage = world.StartNewGame<FSM::GameStageFsmObject>(GameMode::Stage());
    ASSERT_NE(stage, nullptr);
    // The saving side of the board is a different interface of the same object. Casting to a
    // reference throws if the field does not have it, so a failure shows here and not as a null
    // pointer later.
    const auto& board = dynamic_cast<const Tessera::Model::Field::ILevelDataHolder&>(stage->GamePlayManager()->GameField());
    const std::string file = Tessera::Storages::SaveProgress::ProgressFileName(GameMode::Stage());
    // Gives the saved text, or "(none)" if there is no file, so a failed comparison says which it
    // was.
    const auto kept = [&] { return world.Data().ReadText(file).value_or("(none)"); };
    // Saved without any action by the player.
    EXPECT_EQ(kept(), board.GetLevelData()) << "the starting lines";

    // Each entry changes the board by another route. The line after the booster shows that saving
    // goes on afterwards.
    const struct {
        const char* Name;
        std::function<void()> Turn;
    } turns[] = {
        {"a timed line", [&] { SpawnNow(*stage); }},
        {"the remove-lines booster", [&] { world.Bus().Publish<Msg::UseBoosterMessage>(Config().Remove3LineConsumable()->Uid()); }},
        {"another line", [&] { SpawnNow(*stage); }},
    };
    for (const auto& turn : turns) {
        const std::string before = board.GetLevelData();
        turn.Turn();
        // Gives falling and merging pieces time to settle, since a board is saved when its turn is
        // over.
        world.Seconds(0.7);
        // Without a change, the file from the turn before would match and the next check would
        // pass for nothing.
        ASSERT_NE(board.GetLevelData(), before) << turn.Name << " changed nothing";
        EXPECT_EQ(kept(), board.GetLevelData()) << turn.Name;
    }
    Inventory().UpdateConsumables({{Score(), 23}});
    world.Frame();
    const auto profile = world.Data().ReadText(Tessera::Storages::LocalStorage::FileName);
    ASSERT_TRUE(profile);
    // The profile keeps its parts as JSON text inside JSON, so the quotes round Score stand in the
    // file with a backslash before them.
    EXPECT_NE(profile->find("\\\"Score\\\":23"), std::string::npos) << *profile;
}

// The menu reads the best from the profile: it is there as soon as it is
// beaten, not only once the game is lost or left through HOME.
TEST_F(BaseGameFSMObjectFixture, ABestScoreIsTheProfilesTheMomentItIsBeaten) {
    auto& info = world.Root().UserProfile().Info();
    for (const auto* mode : {&GameMode::Endless(), &GameMode::Stage()}) {
        world.Bus().Publish<Msg::StartGameMessage>(true, *mode);
        world.Seconds(0.2);
        // The starting lines may have scored already.
        const int best = Count(Score()) + 10;
        // Set 10 above the present score, so the two updates fall on either side of it. From a
        // score of 0 the best is 10: 7 leaves it alone and 31 replaces it.
        info.SetBestScore(*mode, best);
        Inventory().UpdateConsumables({{Score(), best - 3}});
        EXPECT_EQ(info.GetBestScore(*mode), best) << mode->Name();
        Inventory().UpdateConsumables({{Score(), best + 21}});
        EXPECT_EQ(info.GetBestScore(*mode), best + 21) << mode->Name();
        // One frame is all the profile gets to reach the disk.
        world.Frame();
        const auto text = world.Data().ReadText(Tessera::Storages::LocalStorage::FileName);
        ASSERT_TRUE(text);
        std::string problem;
        // Turns the saved text into readable JSON. If that fails, the reason is put into problem,
        // which the assertion prints.
        const auto form = Tessera::Storages::LocalStorage::SavedForm(*text, problem);
        ASSERT_TRUE(form) << problem;
        EXPECT_EQ(form->at("UserInfo").at("Scores").at(mode->Name()), best + 21) << mode->Name() << ": a quit now keeps it";
        world.Bus().Publish<Msg::PlayerClickCloseMessage>(false);
        world.Seconds(0.2);
    }
}

}  // namespace

// A practice game at the relaxed pace: lines come 1.5 times further apart, the
// countdown says so, the analytics mark it, and its score is no best score.
TEST_F(BaseGameFSMObjectFixture, ARelaxedGameRisesSlowerIsMarkedInTheAnalyticsAndSetsNoBestScore) {
    // The normal pace goes first and serves as the control: each check must come out differently
    // in the second pass.
    for (const bool isRelaxed : {false, true}) {
        // Set before the game starts, so the whole game is played at one pace.
        world.Root().GameSettings().SetIsRelaxedPace(isRelaxed);
        auto* endless = world.StartNewGame<FSM::GameEndlessFsmObject>(GameMode::Endless());
        ASSERT_NE(endless, nullptr);
        const float normal = Config().TimeSpawnLines();
        const float expected = isRelaxed ? normal * 1.5F : normal;
        Tessera::GamePlay::PlaySession* session = endless->Session();
        ASSERT_NE(session, nullptr);
        world.Seconds(0.5);
        ASSERT_FALSE(recorder->All<Msg::GamePlayTimerMessage>().empty());
        EXPECT_FLOAT_EQ(recorder->Last<Msg::GamePlayTimerMessage>()->Period(), expected)
            << "the countdown bar runs over the game's own interval";
        // Just past the normal interval the line clock has come round only at the normal pace.
        ASSERT_TRUE(session->IsSpawnRunning()) << isRelaxed;
        // Brings the line clock to 0.05 s past the normal interval. With 10 s, a normal game has
        // had its line and the clock has started again near 0, while a relaxed one waits for 15 s
        // and stands at 10.05.
        session->Step(static_cast<double>(normal) - session->SpawnClock() + 0.05);
        EXPECT_EQ(session->SpawnClock() > static_cast<double>(normal), isRelaxed) << "line clock at " << session->SpawnClock();
        const auto started = recorder->Last<Analytics::LevelStartedEvent>();
        ASSERT_NE(started, nullptr);
        // A normal game carries no pace entry at all, not one with another value.
        EXPECT_EQ(started->Data().contains("pace"), isRelaxed);

        auto& info = world.Root().UserProfile().Info();
        // Also lowers the 25 left by the first pass, so both passes start from 10 and a score of
        // 25 would beat it in either.
        info.SetBestScore(GameMode::Endless(), 10);
        Inventory().UpdateConsumables({{Score(), 25}});
        world.Bus().Publish<Msg::GameOverMessage>(false);
        EXPECT_EQ(info.GetBestScore(GameMode::Endless()), isRelaxed ? 10 : 25) << isRelaxed;
        const auto finished = recorder->Last<Analytics::LevelFinishedEvent>();
        ASSERT_NE(finished, nullptr);
        EXPECT_EQ(finished->Data().value("pace", ""), isRelaxed ? "relaxed" : "") << isRelaxed;
        world.Seconds(0.5);
    }
}

// The player's statistics from the play screen: a game played with the
// pointer, left for the menu, continued and lost is one game of its kind, on
// disk with the profile.
TEST_F(BaseGameFSMObjectFixture, AGameLeftContinuedAndLostIsOneGameOfItsKindInTheSavedStatistics) {
    using Tessera::Profile::GameKind;
    for (const bool isRelaxed : {false, true}) {
        recorder->Clear();
        world.Root().GameSettings().SetIsRelaxedPace(isRelaxed);
        // Both passes share one profile, so the ranked game of the first is still there when the
        // relaxed one is counted.
        auto& statistics = world.Root().UserProfile().Statistics();
        const GameKind kind = isRelaxed ? GameKind::Relaxed : GameKind::Ranked;
        const GameKind other = isRelaxed ? GameKind::Ranked : GameKind::Relaxed;
        // Remembered to show that this game adds nothing to the other kind.
        const int otherGames = statistics.Figures(GameMode::Endless().Name(), other).GamesPlayed;
        auto* endless = world.StartNewGame<FSM::GameEndlessFsmObject>(GameMode::Endless());
        ASSERT_NE(endless, nullptr);
        // A game is in progress for the statistics once something in it was counted. The bot makes
        // a merge if the board has one; if not, a new line is added to create one. After 20 tries
        // the assertion below reports the failure.
        for (int tries = 0; tries < 20 && !statistics.InProgress(GameMode::Endless().Name()); ++tries) {
            if (auto move = Tessera::Tests::MergeBot::Find(endless->GamePlayManager()->GameField().Field())) {
                Tessera::Tests::MergeBot::Play(world, *endless->GameView(), *move);
            } else {
                SpawnNow(*endless);
                world.Seconds(0.3);
            }
        }
        const auto* left = statistics.InProgress(GameMode::Endless().Name());
        ASSERT_NE(left, nullptr) << "a merge made by the pointer is counted";
        // Copied out, because the record of the running game is gone once the game is lost.
        const int mergesBefore = left->Merges;
        EXPECT_GT(mergesBefore, 0);

        world.Bus().Publish<Msg::PlayerClickCloseMessage>(true);
        world.Bus().Publish<Msg::StartGameMessage>(false, GameMode::Endless());
        world.Seconds(0.2);
        // The game was left and entered again, so the state is looked up anew and the old pointer
        // is not used any further.
        endless = world.Root().Fsm().CurrentStateAs<FSM::GameEndlessFsmObject>();
        ASSERT_NE(endless, nullptr);
        ASSERT_NE(statistics.InProgress(GameMode::Endless().Name()), nullptr) << "the continued game goes on counting";
        PlayUntilLost(*endless);
        // A lost game is not over while the offer to continue is open. Turning the advertisement
        // down settles it, and then the game is counted.
        world.Bus().Publish<Msg::AdsSkipMessage>(Msg::UserChoose::SkipAds);
        world.Seconds(0.5);

        const auto& figures = statistics.Figures(GameMode::Endless().Name(), kind);
        // Leaving, continuing and losing must add up to one. Each kind is played in just one of
        // the two passes, so the figure is 1 in both.
        EXPECT_EQ(figures.GamesPlayed, 1) << isRelaxed;
        // The merges from before the break are still included, and playing on may have added more.
        EXPECT_GE(figures.Merges, mergesBefore) << isRelaxed;
        EXPECT_EQ(statistics.Figures(GameMode::Endless().Name(), other).GamesPlayed, otherGames) << isRelaxed << ": kept apart";
        EXPECT_EQ(statistics.InProgress(GameMode::Endless().Name()), nullptr) << isRelaxed;
        const auto text = world.Data().ReadText(Tessera::Storages::LocalStorage::FileName);
        ASSERT_TRUE(text);
        std::string problem;
        const auto form = Tessera::Storages::LocalStorage::SavedForm(*text, problem);
        ASSERT_TRUE(form) << problem;
        // The same figure read back from disk, so it would survive if the program ended now.
        EXPECT_EQ(form->at("Statistics").at("Modes").at("Endless").at(isRelaxed ? "Relaxed" : "Ranked").at("Games"), 1) << isRelaxed;
        // Goes back to the menu, where the next pass sets the other pace.
        world.Bus().Publish<Msg::GameOverMessage>(false);
        world.Seconds(0.5);
    }
}
