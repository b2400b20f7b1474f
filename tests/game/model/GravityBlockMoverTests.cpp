/*
 * Checks how pieces and linked blocks fall until nothing can move, and how a block is moved as one
 * unit. Boards are drawn as text with the top row first, settled by the mover, and compared with
 * the expected drawing and with the recorded falls. A block falls only when the row beneath is
 * free for all its pieces and none of them is held. The later tests use GroupCellsData directly to
 * check how a block is collected from a root piece and when its move is refused.
 */
#include "engine/core/LogCapture.h"
#include "game/gameplay/MovingData.h"
#include "game/model/Field.h"
#include "game/model/FieldConfig.h"
#include "game/model/GameField.h"
#include "game/model/GravityBlockMover.h"
#include "game/model/GroupCellsData.h"
#include "tests/game/gameplay/RulesTestSupport.h"
#include "tests/game/model/BoardText.h"
#include "tests/game/model/DrawnBoard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Tessera::GamePlay::MovingData;
using Tessera::Model::Field::CellList;
using Tessera::Model::Field::Field;
using Tessera::Model::Field::FieldConfig;
using Tessera::Model::Field::GameField;
using Tessera::Model::Field::GravityBlockMover;
using Tessera::Model::Field::GroupCellsData;
using Tessera::Tests::BoardRows;
using Tessera::Tests::DrawBoard;
using Tessera::Tests::RecordTexts;

namespace {

using Rows = std::vector<std::string>;
using Texts = std::vector<std::string>;

struct GravityBoard : Tessera::Tests::DrawnBoard {
    using DrawnBoard::DrawnBoard;

    // Base classes are built before members, so the board and its configuration already exist when
    // the mover receives them.
    GravityBlockMover mover{gameField, *gamePlayConfig};
};

struct FallCase {
    // Becomes part of the test name, so it must be unique and made of letters and digits only.
    const char* Name;
    Rows Before;
    // Pieces held by the player, as (x, y).
    std::vector<std::pair<int, int>> Held;
    Rows After;
};

class GravityCases : public ::testing::TestWithParam<FallCase> {};

}  // namespace

TEST_P(GravityCases, SettlesTheBoard) {
    const FallCase& test = GetParam();
    GravityBoard board(test.Before);
    for (const auto& [x, y] : test.Held) {
        board.Hold(x, y);
    }
    // The expectation follows from the drawings: equal boards mean that CanMove must refuse and
    // Move must record nothing. One call to Move has to finish the work, however many rows a piece
    // falls, so CanMove is asked again afterwards.
    const bool isExpectedToMove = test.Before != test.After;
    EXPECT_EQ(board.mover.CanMove(), isExpectedToMove);
    MovingData data;
    board.mover.Move(data);
    EXPECT_EQ(BoardRows(board.field), test.After);
    EXPECT_FALSE(board.mover.CanMove());
    EXPECT_EQ(data.Data().empty(), !isExpectedToMove);
}

// In BlockFallsUntilOnePieceLands the block drops one row and stops because the 4 meets the 5,
// although the cell under the 3 is still free. In BlockHeldAtItsEndStays the held 6 is two links
// away from the 3 and still keeps it up, while the loose 2 beside the block falls as usual.
INSTANTIATE_TEST_SUITE_P(
    Boards, GravityCases,
    ::testing::Values(FallCase{"SinglePieceFallsThroughTheWholeGap", {"5 .", ". .", ". .", ". 1"}, {}, {". .", ". .", ". .", "5 1"}},
                      FallCase{"StackFallsTogether", {"2 .", "3 .", ". .", ". ."}, {}, {". .", ". .", "2 .", "3 ."}},
                      FallCase{"BlockFallsWhenTheWholeRowBeneathIsFree", {"3=4 .", ". . .", ". . 6"}, {}, {". . .", ". . .", "3=4 6"}},
                      // One piece resting on something keeps the whole block up.
                      FallCase{"BlockRestingOnOnePieceStays", {"3=4", ". 5"}, {}, {"3=4", ". 5"}},
                      FallCase{"BlockFallsUntilOnePieceLands", {"3=4", ". .", ". 5"}, {}, {". .", "3=4", ". 5"}},
                      // A held piece stays where the finger has it, and so does its block.
                      FallCase{"HeldPieceStays", {"5 .", ". ."}, {{0, 0}}, {"5 .", ". ."}},
                      FallCase{"BlockWithAHeldPieceStays", {"3=4=6", ". . ."}, {{0, 0}}, {"3=4=6", ". . ."}},
                      // Held counts one link step only, but one held piece is enough to keep the block.
                      FallCase{"BlockHeldAtItsEndStays", {"3=4=6 .", ". . . 2", ". . . ."}, {{2, 0}}, {"3=4=6 .", ". . . .", ". . . 2"}},
                      FallCase{"SettledBoardStays", {". . .", "1 . .", "2=3 4"}, {}, {". . .", "1 . .", "2=3 4"}}),
    [](const ::testing::TestParamInfo<FallCase>& param) { return std::string(param.param.Name); });

TEST(GravityBlockMoverTests, RecordsOneFallPerPieceAndRow) {
    GravityBoard board({"5 .", "1=2", ". .", ". ."});
    MovingData data;
    // The grid is two cells wide, so a fall of one row adds 2 to the index. The 5 in cell 0 is
    // blocked by the 1 in cell 2 when the scan passes it, and only moves once the block has
    // reached the floor. Another scan order could end with the same board but would change these
    // records.
    board.mover.Move(data);
    // The block falls one row each time the scan meets it; the 5 follows in a later pass.
    EXPECT_EQ(RecordTexts(data), (Texts{"Fall 2>4", "Fall 3>5", "Fall 4>6", "Fall 5>7", "Fall 0>2", "Fall 2>4"}));
    EXPECT_EQ(BoardRows(board.field), (Rows{". .", ". .", "5 .", "1=2"}));
}

TEST(GroupCellsDataTests, IsMadeOnlyForPiecesOfABlock) {
    GravityBoard board({"1=2=3 4"});
    // Both a null piece and a piece without links answer null, so the result must be tested before
    // use.
    EXPECT_FALSE(GroupCellsData::Create(board.gameField, nullptr));
    EXPECT_FALSE(GroupCellsData::Create(board.gameField, board.field.GetCell(board.At(3, 0))));
    const auto group = GroupCellsData::Create(board.gameField, board.field.GetCell(board.At(1, 0)));
    ASSERT_TRUE(group);
    ASSERT_EQ(group->Cells().size(), 3U);
    // The piece handed to Create becomes the root and comes first, even when it stands in the
    // middle of the block.
    EXPECT_EQ(group->Cells()[0], board.field.GetCell(board.At(1, 0)));
}

TEST(GroupCellsDataTests, AMoveNotFromTheRootIsLoggedAndJudgedForTheRootsBlock) {
    GravityBoard board({"1=2 .", ". . ."});
    const auto group = GroupCellsData::Create(board.gameField, board.field.GetCell(board.At(0, 0)));
    ASSERT_TRUE(group);
    Engine::LogCapture capture;
    // The group was made from cell 0, so starting from cell 1 is logged with both indices, 1 and
    // 0. The answer is still yes, because the block has a free row beneath it.
    EXPECT_TRUE(group->CanMove(board.At(1, 0), board.At(1, 1)));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Invalid index From 1 0 "));
    // A block does not stand in its own way: the target cells are taken, but by its own pieces.
    EXPECT_TRUE(group->CanMove(board.At(0, 0), board.At(0, 0)));
}

TEST(GroupCellsDataTests, NeverMovesABlockPartlyOffTheGrid) {
    GravityBoard board({". 1=2", ". . ."});
    auto group = GroupCellsData::Create(board.gameField, board.field.GetCell(board.At(1, 0)));
    ASSERT_TRUE(group);
    MovingData data;
    // One step to the right would put the 2 in column 3 of a grid with columns 0 to 2. The 1 must
    // not move alone, so the whole move is dropped without a record.
    group->Move(data, board.At(1, 0), board.At(2, 0));
    EXPECT_TRUE(data.Data().empty());
    EXPECT_EQ(BoardRows(board.field), (Rows{". 1=2", ". . ."}));
    group->Move(data, board.At(1, 0), board.At(1, 1));
    // The same list is used for both moves, so finding just these two records also proves that the
    // refused move added nothing.
    EXPECT_EQ(RecordTexts(data), (Texts{"Fall 1>4", "Fall 2>5"}));
    EXPECT_EQ(BoardRows(board.field), (Rows{". . .", ". 1=2"}));
}
