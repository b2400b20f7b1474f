/*
 * Runs a block mover once over a board drawn as text and compares the board, read back as text,
 * with the expected rows. The rows of a drawing run from top to bottom, so a piece that rises goes
 * to a lower row number. Besides the board, the tests look at the records that Move leaves in
 * MovingData, including Fall records that were there before the call.
 */
#include "game/gameplay/MoveData.h"
#include "game/gameplay/MovingData.h"
#include "game/model/Field.h"
#include "game/model/FieldConfig.h"
#include "game/model/GameField.h"
#include "game/model/TutorialBlockMover.h"
#include "game/model/UpBlockMover.h"
#include "tests/game/gameplay/RulesTestSupport.h"
#include "tests/game/model/BoardText.h"
#include "tests/game/model/DrawnBoard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Tessera::GamePlay::MoveData;
using Tessera::GamePlay::MoveType;
using Tessera::GamePlay::MovingData;
using Tessera::Model::Field::CellList;
using Tessera::Model::Field::Field;
using Tessera::Model::Field::FieldConfig;
using Tessera::Model::Field::GameField;
using Tessera::Model::Field::TutorialBlockMover;
using Tessera::Model::Field::UpBlockMover;
using Tessera::Tests::BoardRows;
using Tessera::Tests::DrawBoard;
using Tessera::Tests::RecordTexts;

namespace {

using Rows = std::vector<std::string>;

struct RisingBoard : Tessera::Tests::DrawnBoard {
    using DrawnBoard::DrawnBoard;

    UpBlockMover mover{gameField, *gamePlayConfig};
};

}  // namespace

TEST(UpBlockMoverTests, AColumnInTheBottomFiveRowsRisesOneRowAndFreesTheBottomRow) {
    RisingBoard board(1, 10);
    board.pieces = DrawBoard(board.field, {".", ".", ".", ".", ".", "1", "2", "3", "4", "5"});
    MovingData data;
    board.mover.Move(data);
    EXPECT_EQ(BoardRows(board.field), (Rows{".", ".", ".", ".", "1", "2", "3", "4", "5", "."}));
    // The topmost piece is recorded first, so each piece enters a cell that is empty or that the
    // record before it has just vacated. With one column, a cell number equals its row number.
    EXPECT_EQ(RecordTexts(data), (std::vector<std::string>{"MoveUp 5>4", "MoveUp 6>5", "MoveUp 7>6", "MoveUp 8>7", "MoveUp 9>8"}));
}

struct UpCase {
    const char* Name;
    Rows Before;
    Rows After;
};

class UpBlockMoverCases : public ::testing::TestWithParam<UpCase> {};

TEST_P(UpBlockMoverCases, PushesTheBoardUp) {
    const UpCase& test = GetParam();
    // A row has one character per cell and one between neighbours, so ". ." has 3 characters and
    // gives (3 + 1) / 2 = 2 columns. Before needs at least one row.
    RisingBoard board(static_cast<int>(test.Before[0].size() + 1) / 2, static_cast<int>(test.Before.size()));
    board.pieces = DrawBoard(board.field, test.Before);
    MovingData data;
    board.mover.Move(data);
    EXPECT_EQ(BoardRows(board.field), test.After);
    // Boards on which nothing rises pass this loop without a check if there are no records; the
    // row comparison covers them.
    for (const auto& record : data.Data()) {
        EXPECT_EQ(record->MoveType, MoveType::MoveUp);
    }
}

// In PieceOnAHangingPieceRisesWithoutIt, 3 has a gap beneath and stays in row 2, while 2 stands on
// a piece and goes from row 1 to row 0. The Name becomes part of the test's name, so it must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Boards, UpBlockMoverCases,
    ::testing::Values(
        // A single piece with a gap beneath it stays; so does what stands on it.
        UpCase{"SinglePieceOverAGapStays", {". .", "3 .", ". .", ". ."}, {". .", "3 .", ". .", ". ."}},
        UpCase{"PieceOnAHangingPieceRisesWithoutIt", {". .", "2 .", "3 .", ". .", ". ."}, {"2 .", ". .", "3 .", ". .", ". ."}},
        // The same piece as part of a block rises with it, gap or not.
        UpCase{"BlockPieceOverAGapRises", {". .", "3=4", ". 5", ". ."}, {"3=4", ". .", ". 5", ". ."}},
        // A piece in the bottom row has no cell beneath to be a gap.
        UpCase{"BottomPieceRises", {". .", ". .", ". 7"}, {". .", ". 7", ". ."}},
        // A column full to the top cannot rise; the others still do.
        UpCase{"FullColumnStays", {"1 .", "2 .", "3 5"}, {"1 .", "2 5", "3 ."}}, UpCase{"EmptyBoard", {". .", ". ."}, {". .", ". ."}}),
    [](const ::testing::TestParamInfo<UpCase>& param) { return std::string(param.param.Name); });

TEST(UpBlockMoverTests, DropsFallRecordsThatEndWhereAPieceRises) {
    RisingBoard board(1, 3);
    board.pieces = DrawBoard(board.field, {".", ".", "4"});
    MovingData data;
    data.Add(MoveData(MoveType::Fall, 0, 1));
    data.Add(MoveData(MoveType::Fall, 1, 2));
    board.mover.Move(data);
    // The piece rises from cell 2 to cell 1. The record 0>1 ends in cell 1 and is dropped, while
    // 1>2 ends where the piece started and stays ahead of the new one.
    EXPECT_EQ(RecordTexts(data), (std::vector<std::string>{"Fall 1>2", "MoveUp 2>1"}));
}

TEST(UpBlockMoverTests, MoversAlwaysMayMoveExceptTheTutorialOne) {
    RisingBoard board(2, 2);
    // Asked while the board is still empty, so having nothing to push does not make the answer
    // false.
    EXPECT_TRUE(board.mover.CanMove());
    board.pieces = DrawBoard(board.field, {". .", "1 2"});
    TutorialBlockMover tutorial;
    MovingData data;
    tutorial.Move(data);
    EXPECT_FALSE(tutorial.CanMove());
    EXPECT_TRUE(data.Data().empty());
    EXPECT_EQ(BoardRows(board.field), (Rows{". .", "1 2"}));
}
