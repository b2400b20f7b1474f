#include "game/view/GameView.h"

#include "common/timeline/ITimeline.h"
#include "game/gameplay/DeleteData.h"
#include "game/gameplay/MoveData.h"
#include "game/gameplay/PlayAction.h"
#include "game/gameplay/PlaySession.h"
#include "game/gameplay/UpdateData.h"
#include "game/messages/PlayAudioClipMessage.h"
#include "tests/game/audio/SceneBus.h"
#include "tests/game/view/GameViewHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using Tessera::GamePlay::PauseReason;
using Tessera::GamePlay::PlayAction;
using Tessera::Tests::Durations;
using Tessera::Tests::FakeCellView;
using Tessera::Tests::GameViewFixture;
using Tessera::Tests::SceneBus;
using Tessera::Tests::Shown;

namespace {

constexpr float Near = 1e-4F;
// The board keeps a finger's point to a 64th of a cell (a cell is a unit
// here), so a block held under the finger stands within half of that of it.
constexpr float UnderFinger = 0.5F / 64.0F + Near;

::testing::AssertionResult IsAt(Engine::Vector3 actual, Engine::Vector3 expected, float near = Near) {
    if (std::abs(actual.X - expected.X) <= near && std::abs(actual.Y - expected.Y) <= near) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "at (" << actual.X << ", " << actual.Y << "), expected (" << expected.X << ", " << expected.Y
                                         << ")";
}

// Whole fixed steps between two game times.
int StepsBetween(double from, double to) {
    // Rounds to the nearest step because game time is a sum of many small fractions: 0.1199 s at
    // 0.02 s a step still counts as 6.
    return static_cast<int>(std::lround((to - from) / Engine::Time::FixedDeltaTime));
}

// Four rows, which WithBottom completes to the five the grid needs.
const std::vector<std::string> Empty4 = {". . . . .", ". . . . .", ". . . . .", ". . . . ."};

std::vector<std::string> WithBottom(const std::string& bottom) {
    // Works on a copy, so the shared rows stay as they are for the next test.
    auto rows = Empty4;
    rows.push_back(bottom);
    return rows;
}

}  // namespace

TEST_F(GameViewFixture, TheBoardIsLaidOutATenthOfASecondLaterWithNoGameClockOfItsOwn) {
    int initialized = 0;
    Engine::Subscription ready = view->Initialized().Subscribe([&] { ++initialized; });
    ASSERT_NE(board, nullptr);
    Frames(4);
    EXPECT_EQ(initialized, 0);
    EXPECT_FALSE(board->IsLaidOut);
    Frames(2);
    EXPECT_EQ(initialized, 1);
    EXPECT_TRUE(board->IsLaidOut);

    // The board is centred, row 0 at the top: 1.15 + (rows - 1) / 2.
    EXPECT_TRUE(IsAt(board->GetPos(0, 0), {-2.0F, 3.15F, 0.0F}));
    EXPECT_TRUE(IsAt(board->GetPos(4, 4), {2.0F, -0.85F, 0.0F}));

    // Laying out the board starts no game: the first line is a whole period
    // away from the game's start, not from the view's making.
    EXPECT_FALSE(session->IsSpawnRunning());
    EXPECT_EQ(session->SpawnClock(), 0.0);
}

TEST_F(GameViewFixture, TheCountdownIsReportedEachFixedStepAndStandsWhileThePlayIsPaused) {
    StartGame(WithBottom("3 . 7 . ."));
    std::vector<float> ticks;
    Engine::Subscription ticking = session->Countdown().Subscribe([&](float time) { ticks.push_back(time); });
    Frames(3);
    ASSERT_EQ(ticks.size(), 3U);
    EXPECT_NEAR(ticks[2], session->SpawnClock(), 1e-5);
    EXPECT_NEAR(ticks[2] - ticks[0], 2 * Frame, 1e-5);
    session->Pauses().Hold(PauseReason::PauseWindow);
    Frames(2);
    EXPECT_EQ(ticks.size(), 3U);
    session->Pauses().Release(PauseReason::PauseWindow);
    Frames(1);
    EXPECT_EQ(ticks.size(), 4U);
}

TEST_F(GameViewFixture, DraggingABlockSidewaysOntoFreeCellsMovesItWithinTheFrame) {
    Start(WithBottom("3=4 . . 9"));
    auto root = ViewAt(0, 4);
    auto right = ViewAt(1, 4);
    // Touching beside the centre separates the finger's position from the block's: the block has
    // to land on cell centres although the finger is never on one.
    const Engine::Vector3 touch = Pos(0, 4) + Engine::Vector3{0.2F, 0.1F, 0.0F};
    finger.Press(*root, touch);
    ASSERT_TRUE(view->IsDragging());
    // Row 4, column 0 gives the index 20.
    EXPECT_EQ(EventTexts(), std::vector<std::string>{"Captured 20"});

    finger.MoveTo(touch + Engine::Vector3{1.0F, 0.0F, 0.0F});
    // No frame has run: the board and the views follow the finger at once.
    EXPECT_EQ(Board()[4], ". 3=4 . 9");
    EXPECT_TRUE(IsAt(root->Position(), Pos(1, 4)));
    EXPECT_TRUE(IsAt(right->Position(), Pos(2, 4)));
    // The table moved the same view objects to their new slots and made no new ones.
    EXPECT_EQ(ViewAt(1, 4), root);
    EXPECT_EQ(ViewAt(2, 4), right);
    // A step onto the neighbouring cell places the views directly, without an animation.
    EXPECT_FALSE(root->IsGliding());

    finger.MoveTo(touch + Engine::Vector3{2.0F, 0.0F, 0.0F});
    EXPECT_EQ(Board()[4], ". . 3=4 9");
    EXPECT_TRUE(IsAt(right->Position(), Pos(3, 4)));

    finger.Release();
    // Ten steps are 0.2 s, longer than the 0.1 s that settling onto a cell takes.
    Frames(10);
    EXPECT_FALSE(view->IsDragging());
    EXPECT_FALSE(root->IsCaptured());
    EXPECT_EQ(Board()[4], ". . 3=4 9");
    EXPECT_TRUE(IsAt(root->Position(), Pos(2, 4)));
    EXPECT_TRUE(IsAt(right->Position(), Pos(3, 4)));
    // During the drag the linked view hung on the one under the finger; after the release neither
    // may keep a parent, or it would follow the other's later moves.
    EXPECT_EQ(root->Parent, nullptr);
    EXPECT_EQ(right->Parent, nullptr);
}

struct JumpCase {
    const char* Name;
    std::string Bottom;
    // How many cells the finger travels. The block starts in column 0, so this is also the column
    // the finger ends in.
    int FingerColumn;
    std::string After;
    // The last free column the block can reach, which is not always the finger's.
    int StopColumn;
};

// Lets GoogleTest print the case by name instead of dumping the bytes of the struct.
void PrintTo(const JumpCase& jump, std::ostream* out) {
    *out << jump.Name;
}

class JumpCases : public GameViewFixture, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(JumpCases, AJumpOfSeveralCellsGlidesToTheLastFreeCellOnTheWay) {
    const JumpCase& jump = GetParam();
    Start(WithBottom(jump.Bottom));
    auto root = ViewAt(0, 4);
    const Engine::Vector3 touch = Pos(0, 4) + Engine::Vector3{0.2F, 0.1F, 0.0F};
    finger.Press(*root, touch);
    finger.MoveTo(touch + Engine::Vector3{static_cast<float>(jump.FingerColumn), 0.0F, 0.0F});

    EXPECT_EQ(Board()[4], jump.After);
    // Not put under the finger: it glides onto the column it can reach, at the finger's height.
    EXPECT_TRUE(root->IsGliding());
    Frames(static_cast<int>(std::ceil(Durations::SmoothPlace / Frame)) + 1);
    EXPECT_NEAR(root->Position().X, Pos(jump.StopColumn, 4).X, Near);
    EXPECT_NEAR(root->Position().Y, finger.Position().Y, UnderFinger);
    EXPECT_TRUE(view->IsDragging());
}

// GoogleTest builds the test names from these, so each name must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Drags, JumpCases,
                         ::testing::Values(JumpCase{"TwoCellsAcrossAFreeCell", "3 . . 7 .", 2, ". . 3 7 .", 2},
                                           JumpCase{"PastAnObstacle", "3 . . 7 .", 4, ". . 3 7 .", 2},
                                           JumpCase{"ThreeFreeCells", "3 . . . 7", 3, ". . . 3 7", 3}),
                         [](const auto& testInfo) { return testInfo.param.Name; });

TEST_F(GameViewFixture, DraggingOntoAnEqualPieceMergesAndEndsTheDragWithoutADrop) {
    Start(WithBottom("3 3 . . ."));
    SceneBus game(scene);
    std::vector<std::string> sounds;
    Engine::Subscription audio = game.Bus().Receive<Tessera::Messages::PlayAudioClipMessage>(
        [&](const Tessera::Messages::PlayAudioClipMessage& message) { sounds.push_back(message.Config()->Clip()); });
    auto left = ViewAt(0, 4);
    auto right = ViewAt(1, 4);
    const Engine::Vector3 touch = Pos(1, 4);
    finger.Press(*right, touch);
    const double dragTime = Now();
    finger.MoveTo(touch - Engine::Vector3{1.0F, 0.0F, 0.0F});

    EXPECT_FALSE(view->IsDragging());
    EXPECT_EQ(Board()[4], "4 . . . .");
    EXPECT_NE(FindEvent("MoveCompleted 21>20"), nullptr);
    EXPECT_EQ(FindEvent("Dropped 20"), nullptr);
    EXPECT_EQ(ViewAt(1, 4), nullptr);
    EXPECT_EQ(ViewAt(0, 4), left);

    Frames(12);
    const auto effect =
        std::find_if(board->Journal.begin(), board->Journal.end(), [](const Shown& shown) { return shown.What == "MergeEffect 4"; });
    ASSERT_NE(effect, board->Journal.end());
    EXPECT_EQ(StepsBetween(dragTime, effect->Time), static_cast<int>(std::lround(Durations::Force / Frame)));
    // The merge ended the hold in the rules: nothing is dropped afterwards.
    EXPECT_EQ(FindEvent("Dropped 20"), nullptr);
    EXPECT_EQ(left->ShownValue, 4);
    EXPECT_FALSE(right->IsVisible);
    // The pop of the merged value; the drag never let go, so no drop sound.
    EXPECT_EQ(sounds, (std::vector<std::string>{"Sounds/Merge04"}));

    // The finger has to touch again: going on moving does nothing.
    finger.MoveTo(touch + Engine::Vector3{1.0F, 0.0F, 0.0F});
    EXPECT_EQ(Board()[4], "4 . . . .");
    Frames(static_cast<int>(FakeCellView::MergeEffectTime / Frame) + 1);
    EXPECT_TRUE(right->Destroyed);
}

struct PopCase {
    const char* Name;
    // The bottom row, with the two equal pieces in columns 0 and 1.
    const char* Row;
    const char* Clip;
};

class MergePops : public GameViewFixture, public ::testing::WithParamInterface<PopCase> {};

// One pop per value, a semitone apart, up to the highest pop there is.
TEST_P(MergePops, RiseWithTheMergedValue) {
    Start(WithBottom(GetParam().Row));
    SceneBus game(scene);
    std::vector<std::string> sounds;
    Engine::Subscription audio = game.Bus().Receive<Tessera::Messages::PlayAudioClipMessage>(
        [&](const Tessera::Messages::PlayAudioClipMessage& message) { sounds.push_back(message.Config()->Clip()); });
    const Engine::Vector3 touch = Pos(1, 4);
    finger.Press(*ViewAt(1, 4), touch);
    finger.MoveTo(touch - Engine::Vector3{1.0F, 0.0F, 0.0F});
    Frames(12);
    EXPECT_EQ(sounds, (std::vector<std::string>{GetParam().Clip}));
}

// The clip number is the merged value, held at 24. Letters continue after 9, so m is 22 and two of
// them give 23; n is 23 and its merge gives 24, while a merge of z would go beyond and still plays
// 24.
INSTANTIATE_TEST_SUITE_P(GameView, MergePops,
                         ::testing::Values(PopCase{"Low", "1 1 . . .", "Sounds/Merge02"}, PopCase{"Middle", "9 9 . . .", "Sounds/Merge10"},
                                           PopCase{"BelowTheHighest", "m m . . .", "Sounds/Merge23"},
                                           PopCase{"Highest", "n n . . .", "Sounds/Merge24"},
                                           PopCase{"AboveTheHighest", "z z . . .", "Sounds/Merge24"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(GameViewFixture, AReleaseNearTheBlocksCellGlidesItOntoTheCell) {
    Start(WithBottom("3 . . . ."));
    auto root = ViewAt(0, 4);
    const Engine::Vector3 touch = Pos(0, 4) + Engine::Vector3{0.2F, 0.1F, 0.0F};
    finger.Press(*root, touch);
    finger.MoveTo(touch + Engine::Vector3{1.3F, 0.0F, 0.0F});
    ASSERT_EQ(Board()[4], ". 3 . . .");
    EXPECT_TRUE(IsAt(root->Position(), Pos(1, 4) + Engine::Vector3{0.3F, 0.0F, 0.0F}, UnderFinger));

    finger.Release();
    EXPECT_NE(FindEvent("Dropped 21"), nullptr);
    EXPECT_TRUE(view->IsDragging());  // until the glide ends
    EXPECT_TRUE(root->IsGliding());
    Frames(static_cast<int>(std::ceil(Durations::SmoothPlace / Frame)) + 1);
    EXPECT_FALSE(view->IsDragging());
    EXPECT_TRUE(IsAt(root->Position(), Pos(1, 4)));
    EXPECT_NE(FindEvent("MoveCompleted 21>21"), nullptr);
    EXPECT_FALSE(root->IsCaptured());
}

// The finger lets go over a free cell the block could not reach, off the
// board, or the system takes the touch back: the block glides onto the cell
// it holds each time. Only the release over the board reports that free cell
// as the drop; a cancelled touch ends as a release off the board does.
TEST_F(GameViewFixture, AReleaseWhereTheBlockCannotGoOrACancelledTouchPutsTheBlockOnItsOwnCell) {
    enum class End { OverAFreeCell, OffTheBoard, Canceled };
    struct Case {
        const char* Name;
        End How;
        std::vector<std::string> Events;
    };
    const Case cases[] = {
        // Over a free cell the drop ends the hold at once, so the board settles within it.
        {"released over the free cell", End::OverAFreeCell, {"Captured 20", "CheckSpawn", "CheckSpawn", "Dropped 23", "Sounds/Drop"}},
        {"released off the board",
         End::OffTheBoard,
         {"Captured 20", "CheckSpawn", "Dropped 21", "MoveCompleted 21>21", "CheckSpawn", "Sounds/Drop"}},
        {"cancelled", End::Canceled, {"Captured 20", "CheckSpawn", "Dropped 21", "MoveCompleted 21>21", "CheckSpawn", "Sounds/Drop"}},
    };
    SceneBus game(scene);
    std::vector<std::string> sounds;
    Engine::Subscription audio = game.Bus().Receive<Tessera::Messages::PlayAudioClipMessage>(
        [&](const Tessera::Messages::PlayAudioClipMessage& message) { sounds.push_back(message.Config()->Clip()); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Start(WithBottom("3 . 7 . ."));
        sounds.clear();
        auto root = ViewAt(0, 4);
        const Engine::Vector3 touch = Pos(0, 4) + Engine::Vector3{0.2F, 0.1F, 0.0F};
        finger.Press(*root, touch);
        // Half a cell off its own cell first, then past the obstacle: the block
        // can only reach the cell before it.
        finger.MoveTo(touch + Engine::Vector3{0.5F, 0.0F, 0.0F});
        finger.MoveTo(touch + Engine::Vector3{3.0F, 0.0F, 0.0F});
        ASSERT_EQ(Board()[4], ". 3 7 . .");

        switch (c.How) {
        case End::OverAFreeCell:
            finger.Release();
            break;
        case End::OffTheBoard:
            finger.Release(Pos(0, 4) + Engine::Vector3{0.0F, -10.0F, 0.0F});
            break;
        case End::Canceled:
            finger.Cancel();
            break;
        }
        Frames(static_cast<int>(std::ceil(2 * Durations::SmoothPlace / Frame)) + 1);
        EXPECT_FALSE(view->IsDragging());
        EXPECT_TRUE(IsAt(root->Position(), Pos(1, 4)));
        EXPECT_EQ(Board()[4], ". 3 7 . .");
        auto happened = EventTexts();
        happened.insert(happened.end(), sounds.begin(), sounds.end());
        EXPECT_EQ(happened, c.Events);
    }
}

// The hold lasts until the released block has glided onto its cell; a line
// due in that time comes as soon as the hold is over.
TEST_F(GameViewFixture, ASpawnDueWhileTheReleasedBlockGlidesHomeComesWhenTheGlideEnds) {
    StartGame(WithBottom("3 . . 9 9"));  // the two 9s: a move is left, no line comes early
    script->push_back({". . . . 5"});
    auto root = ViewAt(0, 4);
    const Engine::Vector3 touch = Pos(0, 4) + Engine::Vector3{0.2F, 0.1F, 0.0F};
    finger.Press(*root, touch);
    finger.MoveTo(touch + Engine::Vector3{1.3F, 0.0F, 0.0F});
    // The line is one step away when the finger lifts, and comes due during the glide.
    session->Step(static_cast<double>(config->TimeSpawnLines()) - session->SpawnClock() - Frame);
    finger.Release();
    ASSERT_TRUE(view->IsDragging());
    Frames(1);
    ASSERT_TRUE(view->IsDragging());
    EXPECT_TRUE(view->IsSpawnHeldBack());

    Frames(static_cast<int>(std::ceil(Durations::SmoothPlace / Frame)) + 1);
    EXPECT_FALSE(view->IsDragging());
    EXPECT_FALSE(view->IsSpawnHeldBack());
    EXPECT_NE(FindEvent("Spawning"), nullptr);
    EXPECT_TRUE(session->IsSpawnRunning());
    EXPECT_TRUE(script->empty());
}

TEST_F(GameViewFixture, ASpawnDueDuringADragWaitsForTheDropAndThenHappensOnce) {
    StartGame(WithBottom("3 . . 9 9"));  // the two 9s: a move is left, no line comes early
    script->push_back({". . . . 5"});
    SceneBus game(scene);
    std::vector<std::string> sounds;
    Engine::Subscription audio = game.Bus().Receive<Tessera::Messages::PlayAudioClipMessage>(
        [&](const Tessera::Messages::PlayAudioClipMessage& message) { sounds.push_back(message.Config()->Clip()); });
    auto root = ViewAt(0, 4);
    finger.Press(*root, Pos(0, 4));
    Frames(static_cast<int>(Durations::SpawnLines / Frame) + 5);

    EXPECT_EQ(FindEvent("Spawning"), nullptr);
    EXPECT_TRUE(view->IsSpawnHeldBack());
    EXPECT_FALSE(session->IsSpawnRunning());
    EXPECT_EQ(session->SpawnClock(), 0.0);

    // Let go over its own cell, the block glides home; the line comes as the glide ends and the hold with it.
    finger.Release();
    EXPECT_EQ(EventTexts(), (std::vector<std::string>{"Captured 20", "Dropped 20"}));
    EXPECT_TRUE(view->IsSpawnHeldBack());
    Frames(static_cast<int>(std::ceil(Durations::SmoothPlace / Frame)));
    EXPECT_EQ(EventTexts(),
              (std::vector<std::string>{"Captured 20", "Dropped 20", "MoveCompleted 20>20", "CheckSpawn", "Spawning", "CheckSpawn"}));
    EXPECT_FALSE(view->IsSpawnHeldBack());
    EXPECT_TRUE(session->IsSpawnRunning());
    EXPECT_EQ(Board()[4].back(), '5');
    // The let-go snaps, then the line arrives with one rumble.
    EXPECT_EQ(sounds, (std::vector<std::string>{"Sounds/Drop", "Sounds/LineArrive"}));

    // The countdown runs again from 0: the next line comes a whole period later.
    // It counts the step the line came in, which ended the hold before the clock ran.
    Frames(10);
    EXPECT_NEAR(session->SpawnClock(), 11 * Frame, 1e-4);
    EXPECT_TRUE(script->empty());
}

TEST_F(GameViewFixture, AnUpdatesAnimationsStartTogetherWhileEachMergeHoldsBackWhatFollows) {
    StartGame({". . . . .", ". . . . .", ". . . . .", ". . . 4 .", "5 . . 3 ."});
    script->push_back({". . . 3 ."});
    SpawnNow();
    const double start = Now();
    EXPECT_EQ(Board(), (std::vector<std::string>{". . . . .", ". . . . .", ". . . . .", ". . . . .", "5 . . 5 ."}));
    EXPECT_EQ(EventTexts(), (std::vector<std::string>{"Spawning", "CheckSpawn"}));

    // Until its merge is shown, the new piece shows the 3 it came in with,
    // although the board already holds the 4 and then the 5 it became.
    Frames(12);
    EXPECT_EQ(ViewAt(3, 4)->ShownValue, 3);
    Frames(18);
    std::vector<std::string> byStep;
    for (const auto& shown : board->Journal) {
        std::string what = shown.What;
        // Which piece is named does not matter here, where it goes does.
        if (what.rfind("Move ", 0) == 0) {
            what = "Move" + what.substr(what.find(" to "));
        } else if (what.rfind("MergeEffect", 0) == 0) {
            what = "MergeEffect";
        }
        byStep.push_back(std::to_string(StepsBetween(start, shown.Time)) + " " + what);
    }
    // Push-up (20>15, 18>13, 23>18) and the new piece together; the first
    // merge's slide (18 onto the new piece at 23) once they have arrived (the
    // spawn's 0.2 s); the falls and the second merge wait for the first
    // merge's end and 0.02 s. (The journal names the piece's value now.)
    EXPECT_EQ(byStep, (std::vector<std::string>{"0 Spawn 5 at 23 from row 5", "1 Move to 15", "1 Move to 13", "1 Move to 18",
                                                "1 Move to 23", "10 Move to 23", "15 MergeEffect", "16 Move to 18", "16 Move to 20",
                                                "16 Move to 23", "21 MergeEffect"}));
    EXPECT_TRUE(IsAt(ViewAt(0, 4)->Position(), Pos(0, 4)));
    EXPECT_TRUE(IsAt(ViewAt(3, 4)->Position(), Pos(3, 4)));
    EXPECT_EQ(ViewAt(3, 4)->ShownValue, 5);
}

TEST_F(GameViewFixture, ASecondTouchDuringADragOnlyWarns) {
    Start(WithBottom("3 . . 5 ."));
    finger.Press(*ViewAt(0, 4), Pos(0, 4));
    Engine::LogCapture log;
    Tessera::Tests::Finger second;
    second.Press(*ViewAt(3, 4), Pos(3, 4));
    second.MoveTo(Pos(2, 4));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "1 Warning already captured 23"));
    EXPECT_EQ(EventTexts(), std::vector<std::string>{"Captured 20"});
    EXPECT_EQ(Board()[4], "3 . . 5 .");
    EXPECT_FALSE(ViewAt(3, 4)->IsCaptured());

    // Its release leaves the held block alone.
    second.Release();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "HERE dont call"));
    EXPECT_TRUE(view->IsDragging());

    // A capture of another block while one is held is refused by the session too, whoever asks.
    EXPECT_FALSE(session->Apply(view->CaptureAt(At(3, 4), Pos(3, 4))));
    EXPECT_FALSE(ViewAt(3, 4)->IsCaptured());
    EXPECT_TRUE(ViewAt(0, 4)->IsCaptured());
}

TEST_F(GameViewFixture, LoadingABoardReplacesEveryViewAndEndsAHold) {
    StartGame(WithBottom("3 . . 5 5"));  // the two 5s: a move is left, no line comes early
    auto oldThree = ViewAt(0, 4);
    finger.Press(*oldThree, Pos(0, 4));
    SpawnNow();
    ASSERT_TRUE(view->IsSpawnHeldBack());

    Tessera::Model::Field::FieldConfig scratchGrid{5, 5};
    Tessera::Model::Field::Field scratch{scratchGrid};
    Tessera::Model::Field::GameField scratchBoard{scratch, false};
    const auto drawn = Tessera::Tests::DrawBoard(scratch, WithBottom(". 6=7 . ."));
    session->GameField().SetLevelData(scratchBoard.GetLevelData());

    EXPECT_FALSE(view->IsDragging());
    EXPECT_FALSE(view->IsSpawnHeldBack());
    EXPECT_TRUE(session->IsSpawnRunning());
    EXPECT_TRUE(oldThree->Destroyed);
    EXPECT_EQ(ViewAt(0, 4), nullptr);
    ASSERT_NE(ViewAt(1, 4), nullptr);
    EXPECT_EQ(ViewAt(1, 4)->Piece->Value(), 6);
    Frames(static_cast<int>(std::ceil(Durations::Spawned / Frame)) + 1);
    EXPECT_TRUE(IsAt(ViewAt(2, 4)->Position(), Pos(2, 4)));
}

TEST_F(GameViewFixture, TheFreezeStopsSpawnsForItsTimeAndEndsOnce) {
    StartGame(WithBottom("3 . 7 . ."));
    std::vector<bool> changes;
    Engine::Subscription changed = session->FreezeChanged().Subscribe([&](bool isFrozen) { changes.push_back(isFrozen); });
    profile.Inventory().Inventory().UpdateConsumables({{"Froze", 1}});
    ASSERT_TRUE(session->Apply(PlayAction::UseBooster("Froze")));
    EXPECT_TRUE(session->IsFrozen());
    EXPECT_FALSE(session->IsSpawnRunning());

    Frames(static_cast<int>(Durations::Froze / Frame) + 1);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_TRUE(session->IsSpawnRunning());
    Frames(static_cast<int>(Durations::Froze / Frame) + 1);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(GameViewFixture, AFreezeDuringAHeldBackSpawnDropsItWithoutLeavingTheSpawnStuck) {
    StartGame(WithBottom("3 . . 9 9"));  // the two 9s: a move is left, no line comes early
    finger.Press(*ViewAt(0, 4), Pos(0, 4));
    SpawnNow();
    ASSERT_TRUE(view->IsSpawnHeldBack());

    profile.Inventory().Inventory().UpdateConsumables({{"Froze", 1}});
    ASSERT_TRUE(session->Apply(PlayAction::UseBooster("Froze")));
    EXPECT_FALSE(view->IsSpawnHeldBack());
    finger.Release();
    EXPECT_EQ(FindEvent("Spawning"), nullptr);
    Frames(static_cast<int>(Durations::Froze / Frame) + 1);
    EXPECT_TRUE(session->IsSpawnRunning());
}

TEST_F(GameViewFixture, ActionsWithoutAPieceOrAHoldAreRefusedAndRecordsWithoutAViewLogged) {
    Start(WithBottom("3 . . . ."));
    Engine::LogCapture log;
    EXPECT_FALSE(session->Apply(view->CaptureAt(At(2, 4), Pos(2, 4))));
    EXPECT_FALSE(view->IsDragging());

    // A drag or a drop without a hold changes nothing.
    EXPECT_FALSE(session->Apply(PlayAction::MoveTo({3.0F, 4.0F})));
    EXPECT_FALSE(session->Apply(PlayAction::Drop({3.0F, 4.0F})));
    EXPECT_EQ(Board()[4], "3 . . . .");

    Tessera::GamePlay::UpdateData update;
    update.MovingData.Add(Tessera::GamePlay::MoveData(Tessera::GamePlay::MoveType::Fall, At(2, 3), At(2, 4)));
    manager->FieldChanged().Raise(update);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "ERROR Cell == null 17 22"));
}

TEST_F(GameViewFixture, RemovedLinesPlayTheirEffectAndHoldBackWhatFollowsWithoutASpawnCheck) {
    Start({". . . . .", ". . . . .", ". . . . .", ". 4 . . .", "3 5 . . ."});
    // Both pointers are taken now, because the slots change as soon as the row is removed.
    auto bottom = ViewAt(0, 4);
    auto top = ViewAt(1, 3);
    manager->RemoveBottomLines(1, false);

    // The model has already let the 4 fall into the cleared row while its view still waits above.
    EXPECT_EQ(Board()[4], ". 4 . . .");
    // The update that removed the row asks no spawn check; the settle after it does.
    EXPECT_EQ(EventTexts(), std::vector<std::string>{"CheckSpawn"});
    EXPECT_EQ(ViewAt(0, 4), nullptr);
    Frames(40);
    std::vector<std::string> byStep;
    // The first request is made one step after the call, so going back one frame counts the steps
    // from the call itself.
    const double start = board->Journal.front().Time - Frame;
    for (const auto& shown : board->Journal) {
        byStep.push_back(std::to_string(StepsBetween(start, shown.Time)) + " " + shown.What);
    }
    // Two views, the 3 and the 5, play the 0.6 s effect, and the fall of the 4 from row 3 waits
    // until step 30.
    EXPECT_EQ(byStep, (std::vector<std::string>{"1 RemoveRows 2", "30 Move 4 to 21"}));
    EXPECT_TRUE(bottom->Destroyed);
    EXPECT_TRUE(IsAt(top->Position(), Pos(1, 4)));
}

TEST_F(GameViewFixture, DisposingTakesBoardAndTimelineAlongAndLeavesTheHoldToTheSession) {
    Start(WithBottom("3 . . . ."));
    auto root = ViewAt(0, 4);
    finger.Press(*root, Pos(0, 4));
    Common::AddDelay(view->Timeline(), 0.1);
    bool ran = false;
    Common::Add(view->Timeline(), [&] { ran = true; });

    view->Dispose();
    EXPECT_TRUE(session->Drag().IsHolding()) << "the view draws the hold; it is the session's to end";
    EXPECT_TRUE(board->IsDisposed);
    EXPECT_TRUE(root->Destroyed);
    EXPECT_EQ(view->FieldAreaView(), nullptr);
    Frames(10);
    EXPECT_FALSE(ran);
    bool found = false;
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        found = found || scene.Root(i).Name() == "GameView" || scene.Root(i).Name() == "FieldAreaView";
    }
    EXPECT_FALSE(found);
    // The board's changes and the hold's end no longer reach the view.
    EXPECT_TRUE(session->Apply(PlayAction::CancelDrag()));
    Frames(10);
    EXPECT_FALSE(session->Drag().IsHolding());
    manager->UpdateGravity();
    view->Dispose();
}

TEST_F(GameViewFixture, AMergeDuringADragLetsTheRestOfTheBlockGlideOntoItsCellAndHandsItsViewsBack) {
    Start(WithBottom("3 3=5 . ."));
    auto five = ViewAt(2, 4);
    auto three = ViewAt(1, 4);
    finger.Press(*five, Pos(2, 4));
    // The block's views travel with the one under the finger.
    EXPECT_EQ(three->Parent, five.get());

    // The block shifts one cell left: its 3 meets the 3 in column 0 and they become a 4, while the
    // 5 takes column 1.
    finger.MoveTo(Pos(1, 4));
    EXPECT_FALSE(view->IsDragging());
    EXPECT_EQ(Board()[4], "4 5 . . .");
    // The 3 merges into its equal; the 5, cut loose, glides onto the cell it was placed on.
    EXPECT_EQ(ViewAt(1, 4), five);
    EXPECT_TRUE(five->IsGliding());
    // Detached although it is still sliding into its merge; otherwise the glide of the 5 would
    // drag it along.
    EXPECT_EQ(three->Parent, nullptr);
    EXPECT_FALSE(five->IsCaptured());
    // Its partner is gone, so the link between the two has to be drawn anew.
    EXPECT_GT(three->LinkRefreshes, 0);
    Frames(static_cast<int>(std::ceil(Durations::SmoothPlace / Frame)) + 1);
    EXPECT_TRUE(IsAt(five->Position(), Pos(1, 4)));
    // The 5 reports its own move, from column 2 to column 1, besides the merge of the 3.
    EXPECT_NE(FindEvent("MoveCompleted 22>21"), nullptr);
}

TEST_F(GameViewFixture, ABoardDestroyedFromOutsideIsNoLongerUsed) {
    Start(WithBottom("3 . . . ."));
    scene.Destroy(board->GetGameObject());
    board = nullptr;
    Frames(1);
    EXPECT_EQ(view->FieldAreaView(), nullptr);
    // A hold the session takes afterwards (a recording's, the keys') finds no board and draws nothing.
    ASSERT_TRUE(session->Apply(PlayAction::Capture(At(0, 4), {0.25F, 4.25F}, {0.0F, 4.0F})));
    EXPECT_TRUE(session->Apply(PlayAction::MoveTo({1.25F, 4.25F})));
    EXPECT_TRUE(session->Apply(PlayAction::Drop({1.25F, 4.25F})));
    Frames(10);
    EXPECT_FALSE(view->IsDragging());
    EXPECT_EQ(Board()[4], ". 3 . . .");
}
