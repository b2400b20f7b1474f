/*
 * Runs the play manager on a board of four columns and five rows and compares the board, the
 * reports and the order of events with what is expected. A cell's index is x + 4 y, so the bottom
 * row holds 16 to 19. In drawn rows a dot is an empty cell, = links two neighbours, and letters
 * from a on mean 10 and up. What the manager must start with is set before Make; Draw then places
 * pieces, and Lines supplies the next spawn. The settling loop is also run directly, with a mover
 * and a merger that never finish.
 */
#include "engine/core/LogCapture.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/model/IAutoMerge.h"
#include "game/model/IBlockMover.h"
#include "game/model/TutorialBlockMover.h"
#include "tests/game/gameplay/ManagerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Tessera::GamePlay::GamePlayManager;
using Tessera::GamePlay::MovingData;
using Tessera::GamePlay::UpdateData;
using Tessera::Tests::ManagerFixture;
using Tessera::Tests::Report;

namespace {

using Rows = std::vector<std::string>;
using Texts = std::vector<std::string>;
using Kind = GamePlayManager::GeneratorKind;

class GamePlayManagerTests : public ManagerFixture {};

}  // namespace

TEST_F(GamePlayManagerTests, ATimedTurnPushesUpSpawnsAndSettlesInOneReport) {
    auto& manager = Make();
    Draw({". . . .", ". . . .", ". . . .", "3 . . .", "5 2 . 1"});
    Lines({"5 4=6 2"});
    manager.UpdateFieldByTime();

    // The spawn request itself is not reported; its follow-up carries the
    // push-up and the spawn, settled at once: the new 5 meets the 5 above it.
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_TRUE(reports[0].CheckGameOver);
    // Upward moves go from the top row down, so each piece enters a cell already vacated: the 3
    // leaves 12 before the 5 goes from 16 to 12. The merge empties 12 again, which is why the 3
    // falls back from 8.
    EXPECT_EQ(reports[0].Records, (Texts{"MoveUp 12>8", "MoveUp 16>12", "MoveUp 17>13", "MoveUp 19>15", "Spawn 16=5", "Spawn 17=4",
                                         "Spawn 18=6", "Spawn 19=2", "Merge 12>16=6", "Fall 8>12"}));
    EXPECT_EQ(Board(), (Rows{". . . .", ". . . .", ". . . .", "3 2 . 1", "6 4=6 2"}));
    EXPECT_EQ(events, (Texts{"Spawning", "Score=6", "FieldChanged"}));
    // The turn asks once, for one line, and passes 6 as the highest value: nothing is stored in
    // the profile, so the floor is used although the board holds no more than a 5.
    EXPECT_EQ(*calls, (std::vector<Tessera::Tests::ScriptedGenerator::Call>{{6, 1}}));
}

TEST_F(GamePlayManagerTests, TimedSpawnsAreSkippedWhileFrozen) {
    auto& manager = Make();
    Draw({". . . .", ". . . .", ". . . .", ". . . .", "1 . . ."});
    manager.FrozeTimer(true);
    EXPECT_TRUE(manager.IsFrozeTimer());
    manager.UpdateFieldByTime();
    // Not even Spawning is raised: a frozen turn stops before it asks for a line.
    EXPECT_TRUE(events.empty());

    manager.FrozeTimer(false);
    Lines({"2 3 4 5"});
    manager.UpdateFieldByTime();
    EXPECT_EQ(events, (Texts{"Spawning", "FieldChanged"}));
}

TEST_F(GamePlayManagerTests, RecordedLinesNeverComeByTime) {
    // Having a list of recorded lines is enough to turn timed spawns off, even when the list is
    // empty and, as here, a scripted line is ready.
    recordedLines = std::make_shared<Tessera::Model::Field::ReplayBlockGenerator::RecordedLines>();
    auto& manager = Make();
    Draw({". . . .", ". . . .", ". . . .", ". . . .", "1 . . ."});
    Lines({"2 3 4 5"});
    manager.UpdateFieldByTime();
    EXPECT_TRUE(events.empty());
}

TEST_F(GamePlayManagerTests, AFreePieceInTheTopRowLosesTheGameOnceWithoutAReportOrAPushUp) {
    auto& manager = Make();
    const Rows full{"4 . . .", "3 . . .", "2 . . .", "1 . . .", "5 . . ."};
    Draw(full);
    Engine::LogCapture capture;
    manager.UpdateFieldByTime();
    EXPECT_EQ(events, (Texts{"GameOver"}));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Info, "game over 0 0"));
    EXPECT_EQ(Board(), full);
    EXPECT_TRUE(calls->empty());
    EXPECT_FALSE(manager.CanCapture(At(0, 4)));

    // Lost: nothing is processed any more, and the loss is not raised again.
    auto floating = std::make_shared<Tessera::Model::Field::CellData>(At(2, 1), 9);
    MovingData placed;
    // The piece is put on the field directly and hangs at 6 with nothing below it, so it would
    // move if one of the following calls still settled the board.
    field.Spawn(placed, {{floating}});
    manager.UpdateFieldByTime();
    manager.UpdateGravity();
    manager.RemoveBottomLines(3, true);
    EXPECT_EQ(events, (Texts{"GameOver"}));
    EXPECT_EQ(floating->Index(), At(2, 1));

    manager.ContinueGame();
    EXPECT_TRUE(manager.CanCapture(At(0, 4)));
    manager.UpdateGravity();
    // Continuing raises no report of its own: the single one comes from UpdateGravity, which takes
    // the 9 from 6 down to 18.
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(floating->Index(), At(2, 4));
}

TEST_F(GamePlayManagerTests, APieceThePlayerHoldsInTheTopRowDoesNotLose) {
    auto& manager = Make();
    Draw({"4 . . .", "3 . . .", "2 . . .", "1 . . .", "5 . . ."});
    // The board is the same as in the losing case before; the captured flag alone decides that the
    // turn goes on.
    field.GetCell(At(0, 0))->SetIsCaptured(true);
    Lines({"6 7 8 9"});
    manager.UpdateFieldByTime();
    EXPECT_EQ(events, (Texts{"Spawning", "FieldChanged"}));
    // The full column cannot rise, so the new line takes its bottom cell.
    EXPECT_EQ(Board(), (Rows{"4 . . .", "3 . . .", "2 . . .", "1 . . .", "6 7 8 9"}));
}

TEST_F(GamePlayManagerTests, RemovingThreeBottomLinesReportsTheDeleteAndThenTheFalls) {
    auto& manager = Make();
    Draw({". 7 . .", "2 3 . .", "4 5 6 1", "1=2 3 4", "5 6=7 8"});
    manager.RemoveBottomLines(3, true);
    // The deletion and the settling after it are separate reports, and the first alone carries the
    // number of removed lines, so a listener can tell the two apart.
    ASSERT_EQ(reports.size(), 2U);
    EXPECT_EQ(reports[0].RemoveLines, 3);
    EXPECT_EQ(reports[0].Records, (Texts{"Delete 8 9 10 11 12 13 14 15 16 17 18 19"}));
    EXPECT_EQ(reports[1].RemoveLines, 0);
    // A record covers a fall of one cell, so the 2 needs three of them, 4>8, 8>12 and 12>16. The 7
    // starts from 1 after the 3 below it has landed on 17.
    EXPECT_EQ(reports[1].Records,
              (Texts{"Fall 4>8", "Fall 5>9", "Fall 8>12", "Fall 9>13", "Fall 12>16", "Fall 13>17", "Fall 1>5", "Fall 5>9", "Fall 9>13"}));
    EXPECT_EQ(Board(), (Rows{". . . .", ". . . .", ". . . .", ". 7 . .", "2 3 . ."}));
}

TEST_F(GamePlayManagerTests, RemovingMoreLinesThanRowsClearsTheBoard) {
    auto& manager = Make();
    Draw({". . . .", ". . . .", ". . . .", "1 . . .", "2 3 . ."});
    // A count above the five rows is taken as the whole board, and nothing is left to fall in the
    // second report.
    manager.RemoveBottomLines(9, true);
    ASSERT_EQ(reports.size(), 2U);
    EXPECT_EQ(reports[0].Records, (Texts{"Delete 12 16 17"}));
    EXPECT_TRUE(reports[1].Records.empty());
    manager.RemoveBottomLines(2, true);
    // Even with nothing to delete, a removal raises both of its reports, so listeners can count on
    // the pair.
    ASSERT_EQ(reports.size(), 4U);
    EXPECT_TRUE(reports[2].Records.empty()) << "an empty board has nothing to delete";
}

TEST_F(GamePlayManagerTests, RemovedPiecesLeaveNoLinkBehindOnTheBoard) {
    auto& manager = Make();
    // A block bent over two rows, as a push-up against a held full column leaves it.
    Draw({". . . .", ". . . .", ". . . .", "1 2 . .", "3 4 . ."});
    const auto upper = field.GetCell(At(1, 3));
    const auto lower = field.GetCell(At(0, 4));
    // The link is added by hand because = joins neighbours in one row, and on both pieces because
    // each keeps its own side of it.
    upper->AddLink(lower, 0);
    lower->AddLink(upper, 1);
    Engine::LogCapture capture;
    manager.RemoveBottomLines(1, false);
    // Deleting 16 has to clear the link held by the piece at 13 as well; otherwise that piece
    // would still be tied to one no longer on the board. With the link gone, the 1 and the 2 each
    // fall one row.
    EXPECT_FALSE(upper->GetLinkedCell(0));
    EXPECT_EQ(Board(), (Rows{". . . .", ". . . .", ". . . .", ". . . .", "1 2 . ."}));
    EXPECT_FALSE(capture.Contains(Engine::LogLevel::Error, "Infinity loop!"));
}

// Describes one merge of two equal pieces stacked in the first column: the counts stored
// beforehand, the value of both pieces, and the highest value and events that must follow. A
// stored 0 acts as no stored count.
struct ScoreCase {
    const char* Name;
    int StoredMax;
    int StoredScore;
    int PieceValue;
    int MaxAfter;
    Texts Events;
};

class ScoreCases : public ManagerFixture, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(ScoreCases, MergesCountTheScoreAndTheHighestValue) {
    const ScoreCase& test = GetParam();
    // These counts are stored before Make so that the manager starts from them.
    profile.Inventory().Inventory().UpdateConsumables({{"MaxValue", test.StoredMax}, {"Score", test.StoredScore}});
    auto& manager = Make();
    // A cell is drawn with a single character, so values from 10 on become letters: 19 gives 'a' +
    // 9, which is j.
    const char value = test.PieceValue < 10 ? static_cast<char>('0' + test.PieceValue) : static_cast<char>('a' + test.PieceValue - 10);
    const std::string stack = std::string(1, value) + " . . .";
    Draw({". . . .", ". . . .", ". . . .", stack, stack});
    manager.UpdateGravity();
    EXPECT_EQ(manager.MaxValue(), test.MaxAfter);
    EXPECT_EQ(events, test.Events);
}

// The merge makes PieceValue + 1, and the score grows by that: 10 stored and two 4s give 10 + 5 =
// 15. The highest value rises only when the new piece beats it, so two 6s make a 7 that passes the
// floor of 6 but not a stored 9. MaxValue is announced before Score, with Merge20 between them,
// and FieldChanged comes last.
INSTANTIATE_TEST_SUITE_P(Merges, ScoreCases,
                         ::testing::Values(
                             // Without a stored highest value the floor (6) stands in for it.
                             ScoreCase{"AboveTheFloorRaisesTheHighestValue", 0, 0, 6, 7, {"MaxValue=7", "Score=7", "FieldChanged"}},
                             ScoreCase{"BelowTheHighestValueOnlyScores", 0, 0, 3, 6, {"Score=4", "FieldChanged"}},
                             ScoreCase{"TheStoredHighestValueCounts", 9, 0, 6, 9, {"Score=7", "FieldChanged"}},
                             ScoreCase{"TheScoreGrowsByTheNewValue", 0, 10, 4, 6, {"Score=15", "FieldChanged"}},
                             ScoreCase{
                                 "TheMilestoneValueIsAnnounced", 0, 0, 19, 20, {"MaxValue=20", "Merge20", "Score=20", "FieldChanged"}}),
                         [](const ::testing::TestParamInfo<ScoreCase>& param) { return std::string(param.param.Name); });

TEST_F(GamePlayManagerTests, TheHighestValueNeverDecreases) {
    auto& manager = Make();
    Draw({". . . .", ". . . .", ". . . .", "8 2 . .", "8 2 . ."});
    manager.UpdateGravity();
    EXPECT_EQ(manager.MaxValue(), 9);
    // Lowering the stored count behind the manager's back must not pull its own value down, and
    // neither must a later small merge, here two 3s making a 4.
    profile.Inventory().Inventory().UpdateConsumables({{"MaxValue", 6}});
    Draw({". . . .", ". . . .", ". . . .", ". 3 . .", ". 3 . ."});
    manager.UpdateGravity();
    EXPECT_EQ(manager.MaxValue(), 9);
}

TEST_F(GamePlayManagerTests, DuringTheTutorialMergesDoNotScoreAndTheBoardDoesNotRise) {
    tutorial.IsActive = true;
    auto& manager = Make();
    EXPECT_EQ(generatorKinds, (std::vector<Kind>{Kind::Tutorial}));
    Draw({". . . .", ". . . .", ". . . .", "7 . . .", "7 . . ."});
    manager.UpdateGravity();
    EXPECT_EQ(Board(), (Rows{". . . .", ". . . .", ". . . .", ". . . .", "8 . . ."}));
    // The new 8 is above the floor of 6, so outside the tutorial this merge would raise the
    // highest value and add 8 to the score.
    EXPECT_EQ(manager.MaxValue(), 6);
    EXPECT_EQ(events, (Texts{"FieldChanged"}));

    Lines({"1 2 3 4"});
    manager.UpdateFieldByTime();
    ASSERT_EQ(reports.size(), 2U);
    // The 8 left in cell 16 is not lifted out of the way: the new 1 takes its cell.
    EXPECT_EQ(reports[1].Records, (Texts{"Spawn 16=1", "Spawn 17=2", "Spawn 18=3", "Spawn 19=4"})) << "no push-up while the tutorial runs";

    tutorial.IsActive = false;
    // The generator is chosen in Make and chosen again by this call, which now sees that the
    // tutorial is over.
    manager.UpdateBlockGenerator();
    EXPECT_EQ(generatorKinds, (std::vector<Kind>{Kind::Tutorial, Kind::Bottom}));
}

TEST_F(GamePlayManagerTests, ReplayPlaybackTakesItsLinesFromTheReplayGeneratorEvenInTheTutorial) {
    recordedLines = std::make_shared<Tessera::Model::Field::ReplayBlockGenerator::RecordedLines>();
    tutorial.IsActive = true;
    Make();
    // Recorded lines are looked at before the tutorial: with both set, no tutorial generator is
    // made at all.
    EXPECT_EQ(generatorKinds, (std::vector<Kind>{Kind::Replay}));
}

TEST_F(GamePlayManagerTests, CaptureIsRefusedByTheTutorialWhileUpdatesWaitAndOnceLost) {
    tutorial.LockedCells = {At(1, 4)};
    auto& manager = Make();
    // No piece has been drawn here, so CanCapture answers from the manager's state and the
    // tutorial's locks, not from whether the cell holds a piece.
    EXPECT_TRUE(manager.CanCapture(At(1, 4))) << "locks count only while the tutorial runs";
    tutorial.IsActive = true;
    EXPECT_FALSE(manager.CanCapture(At(1, 4)));
    EXPECT_TRUE(manager.CanCapture(At(0, 4)));
    tutorial.IsActive = false;

    std::vector<bool> duringSpawn;
    // Spawning is raised in the middle of the turn, so the handler sees the manager while it is
    // still updating. Capture is allowed again once UpdateFieldByTime has returned.
    auto subscription = manager.Spawning().Subscribe([&] { duringSpawn.push_back(manager.CanCapture(At(0, 4))); });
    Lines({"1 2 3 4"});
    manager.UpdateFieldByTime();
    EXPECT_EQ(duringSpawn, (std::vector<bool>{false}));
    EXPECT_TRUE(manager.CanCapture(At(0, 4)));
}

TEST_F(GamePlayManagerTests, TwoLinesASpawnStillRaiseTheBoardOneRow) {
    auto& manager = Make([](Tessera::Configs::GamePlayConfigData& data) { data.NumberLinesSpawn = 2; });
    Draw({". . . .", ". . . .", ". . . .", "1 . . .", "2 . . ."});
    Lines({"7 8 9 a", "3 4 5 6"});
    manager.UpdateFieldByTime();
    // The pushed-up 2 stood in the second-lowest row, which the first new line takes.
    EXPECT_EQ(Board(), (Rows{". . . .", ". . . .", "1 . . .", "7 8 9 a", "3 4 5 6"}));
    // Both lines come from a single request; the second number is how many lines are wanted.
    EXPECT_EQ(*calls, (std::vector<Tessera::Tests::ScriptedGenerator::Call>{{6, 2}}));
    ASSERT_EQ(reports.size(), 1U);
    // The upward moves come first, one row for each piece, and there is no second raise for the
    // second line.
    EXPECT_EQ(Texts(reports[0].Records.begin(), reports[0].Records.begin() + 2), (Texts{"MoveUp 12>8", "MoveUp 16>12"}));
}

TEST_F(GamePlayManagerTests, ANewGameStartsFromTheFloorAndSettlesItsLines) {
    Engine::LogCapture capture;
    profile.Inventory().Inventory().UpdateConsumables({{"MaxValue", 9}});
    auto& manager = Make();
    Lines({"3 1 . 2", "3 4 5 1"});
    manager.NewGame();
    // The stored 9 is not passed on: a new game asks for two lines with the floor of 6, so its
    // first pieces do not depend on earlier games.
    EXPECT_EQ(*calls, (std::vector<Tessera::Tests::ScriptedGenerator::Call>{{6, 2}}));
    ASSERT_EQ(reports.size(), 1U);
    // The first scripted line fills row 3 and the second row 4, so the 3s meet in cells 12 and 16
    // and merge into a 4.
    EXPECT_EQ(reports[0].Records,
              (Texts{"Spawn 12=3", "Spawn 13=1", "Spawn 15=2", "Spawn 16=3", "Spawn 17=4", "Spawn 18=5", "Spawn 19=1", "Merge 12>16=4"}));
    EXPECT_EQ(Board(), (Rows{". . . .", ". . . .", ". . . .", ". 1 . 2", "4 4 5 1"}));

    // A restart after a loss clears the board and the lost state first.
    Draw({"9 . . .", "8 . . .", "7 . . .", "6 . . .", "5 . . ."});
    // Drawing a piece in the top row does not lose by itself; the loss is found when the timed
    // turn runs.
    manager.UpdateFieldByTime();
    ASSERT_EQ(events.back(), "GameOver");
    Lines({"1 2 . .", "3 4 . ."});
    manager.Restart();
    EXPECT_EQ(Board(), (Rows{". . . .", ". . . .", ". . . .", "1 2 . .", "3 4 . ."}));
    EXPECT_EQ(events.back(), "FieldChanged");
}

TEST_F(GamePlayManagerTests, AnUpdateQueuedFromAFieldChangedHandlerIsProcessedAtOnce) {
    auto& manager = Make();
    Draw({". . . .", ". . . .", ". . . .", ". . . .", "1 . . ."});
    bool isFirst = true;
    auto subscription = manager.FieldChanged().Subscribe([&](const UpdateData&) {
        // The nested UpdateGravity raises FieldChanged again and so enters this handler a second
        // time. Without the flag each report would cause another without end.
        if (!isFirst) {
            return;
        }
        isFirst = false;
        events.push_back("handler in");
        MovingData placed;
        // A piece hung in the top row gives the nested update falls of its own, so its report can
        // be told from the first one, which has nothing to move.
        field.Spawn(placed, {{std::make_shared<Tessera::Model::Field::CellData>(At(3, 0), 5)}});
        manager.UpdateGravity();
        events.push_back("handler out");
    });
    manager.UpdateGravity();
    // The fixture's recorder runs first; the nested update is reported inside the handler.
    EXPECT_EQ(events, (Texts{"FieldChanged", "handler in", "FieldChanged", "handler out"}));
    ASSERT_EQ(reports.size(), 2U);
    EXPECT_EQ(reports[1].Records, (Texts{"Fall 3>7", "Fall 7>11", "Fall 11>15", "Fall 15>19"}));
}

TEST_F(GamePlayManagerTests, AnUpdateQueuedWhileAnotherIsProcessedWaitsItsTurn) {
    auto& manager = Make();
    Draw({". . . .", ". . . .", ". . . .", "5 . . .", "5 . . ."});
    bool isQueued = false;
    bool couldCapture = true;
    // Counting the score sends this message while the merge is still being settled, which lets the
    // test act in the middle of an update. The flag keeps it to one queued update however many
    // messages arrive.
    auto subscription = bus.Receive<::Messages::UpdateConsumablesMessage>([&](const ::Messages::UpdateConsumablesMessage&) {
        if (isQueued) {
            return;
        }
        isQueued = true;
        couldCapture = manager.CanCapture(At(0, 4));
        MovingData placed;
        field.Spawn(placed, {{std::make_shared<Tessera::Model::Field::CellData>(At(3, 2), 2)}});
        manager.UpdateGravity();
        events.push_back("queued");
    });
    manager.UpdateGravity();
    EXPECT_FALSE(couldCapture);
    // The settle that merged is reported first, then the waiting update, in one call.
    EXPECT_EQ(events, (Texts{"Score=6", "queued", "FieldChanged", "FieldChanged"}));
    ASSERT_EQ(reports.size(), 2U);
    // The 2 placed at 11 during the merge is picked up by the settle already running and falls to
    // 19 there. The waiting update then finds nothing to move, but it is still reported, with no
    // records.
    EXPECT_EQ(reports[0].Records, (Texts{"Merge 12>16=6", "Fall 11>15", "Fall 15>19"}));
    EXPECT_TRUE(reports[1].Records.empty());
}

TEST_F(GamePlayManagerTests, EmptyingTheQueueFromAHandlerKeepsTheUpdateInProgress) {
    auto& manager = Make();
    Draw({". . . .", ". . . .", ". . . .", ". . . .", "1 2 3 4"});
    // Both calls come while the spawn is being processed. Had either run afterwards, there would
    // be a further report, and the removal would have taken the new line off the bottom row.
    auto subscription = manager.Spawning().Subscribe([&] {
        manager.UpdateGravity();
        manager.RemoveBottomLines(1, true);
    });
    Lines({"5 6 7 8"});
    manager.UpdateFieldByTime();
    // What waited behind the spawn was dropped; the spawn itself went on and was reported.
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_TRUE(reports[0].CheckGameOver);
    EXPECT_EQ(Board(), (Rows{". . . .", ". . . .", ". . . .", "1 2 3 4", "5 6 7 8"}));
}

TEST_F(GamePlayManagerTests, AfterDisposeMergesAreNoLongerCounted) {
    auto& manager = Make();
    Draw({". . . .", ". . . .", ". . . .", "3 . . .", "3 . . ."});
    manager.Dispose();
    manager.UpdateGravity();
    // Settling and its report go on after Dispose: the 3s still merge, but the new 4 adds nothing
    // to the score.
    EXPECT_EQ(events, (Texts{"FieldChanged"}));
    EXPECT_EQ(profile.Count("Score"), 0);
}

namespace {

// Always finds something to move and never changes the board: a settle over it cannot end by itself.
struct RestlessMover final : Tessera::Model::Field::IBlockMover {
    // Mutable because CanMove is const; it counts how often the settling loop asks, which is once
    // a pass.
    mutable int Asked = 0;
    void Move(MovingData& /*data*/) override {}
    bool CanMove() const override {
        ++Asked;
        return true;
    }
};

// Claims a merge on each run without touching the board, so a loop that repeats while merges
// happen gets no reason to stop. Runs counts how often it was tried.
struct EndlessMerger final : Tessera::Model::Field::IAutoMerge {
    int Runs = 0;
    bool Process(MovingData& /*data*/, Tessera::Model::Field::IGameField& /*gameField*/,
                 const Tessera::Configs::IGamePlayConfig& /*config*/) override {
        ++Runs;
        return true;
    }
};

}  // namespace

TEST_F(GamePlayManagerTests, ASettleThatNeverEndsIsCutOffAfterFiveHundredPasses) {
    Make();
    Engine::LogCapture capture;
    RestlessMover restless;
    std::vector<std::unique_ptr<Tessera::Model::Field::IAutoMerge>> none;
    MovingData data;
    // The settling loop is called on its own, without the manager's queue, so the two counters
    // measure its passes and nothing else.
    GamePlayManager::CheckFallAndAutoMerge(data, restless, none, gameField, *gamePlayConfig);
    EXPECT_EQ(restless.Asked, GamePlayManager::MaxSettlePasses);
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1U);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Infinity loop!"));

    // Merges that never stop are cut off the same way, two merge runs a pass.
    capture.Clear();
    std::vector<std::unique_ptr<Tessera::Model::Field::IAutoMerge>> mergers;
    mergers.push_back(std::make_unique<EndlessMerger>());
    // The vector owns the merger, so the test keeps a typed reference to read its counter; it
    // stays valid because the vector is not changed afterwards.
    const auto& merger = static_cast<const EndlessMerger&>(*mergers[0]);
    Tessera::Model::Field::TutorialBlockMover still;
    // Being cut off does not change the answer: the call still returns true after merges were
    // claimed.
    EXPECT_TRUE(GamePlayManager::CheckFallAndAutoMerge(data, still, mergers, gameField, *gamePlayConfig));
    EXPECT_EQ(merger.Runs, 2 * GamePlayManager::MaxSettlePasses);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Infinity loop!"));
}
