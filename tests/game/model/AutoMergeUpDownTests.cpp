/*
 * Runs one pass of the vertical merge over small drawn boards and checks its three results: the
 * board afterwards, the records in the moving data and the answer of Process. Cells are numbered
 * row by row from the top left, so on a board two cells wide "Merge 0>2=5" means that the piece in
 * cell 0 went into cell 2 right below it, which became a 5. An equals sign between two drawn
 * pieces links them into a block.
 */
#include "engine/core/LogCapture.h"
#include "game/gameplay/MovingData.h"
#include "game/model/AutoMergeUpDown.h"
#include "game/model/Field.h"
#include "game/model/FieldConfig.h"
#include "game/model/GameField.h"
#include "tests/game/gameplay/RulesTestSupport.h"
#include "tests/game/model/BoardText.h"
#include "tests/game/model/DrawnBoard.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

using Tessera::GamePlay::MovingData;
using Tessera::Model::Field::AutoMergeUpDown;
using Tessera::Model::Field::CellData;
using Tessera::Model::Field::CellList;
using Tessera::Model::Field::Field;
using Tessera::Model::Field::FieldConfig;
using Tessera::Model::Field::GameField;
using Tessera::Tests::BoardRows;
using Tessera::Tests::DrawBoard;
using Tessera::Tests::RecordTexts;

namespace {

using Rows = std::vector<std::string>;
using Texts = std::vector<std::string>;

struct Board : Tessera::Tests::DrawnBoard {
    using DrawnBoard::DrawnBoard;

    AutoMergeUpDown merger;
};

struct MergeCase {
    const char* Name;
    Rows Before;
    Rows After;
    Texts Records;
};

class AutoMergeCases : public ::testing::TestWithParam<MergeCase> {};

}  // namespace

TEST_P(AutoMergeCases, MergesVerticalNeighbours) {
    const MergeCase& test = GetParam();
    Board board(test.Before);
    MovingData data;
    // The answer must be true exactly when something merged, so a case with no records also
    // expects false.
    EXPECT_EQ(board.merger.Process(data, board.gameField, *board.gamePlayConfig), !test.Records.empty());
    EXPECT_EQ(BoardRows(board.field), test.After);
    EXPECT_EQ(RecordTexts(data), test.Records);
}

// In the case of three, cells 0 and 1 make a 4 in cell 1 and the 3 in cell 2 is left without a
// partner. In PairsInColumnOrder the merge 2>4 comes before 1>3, since the left column goes first
// whatever the cell numbers. Each name becomes part of a test name, so it must be unique and free
// of spaces.
INSTANTIATE_TEST_SUITE_P(Boards, AutoMergeCases,
                         ::testing::Values(
                             // The upper piece goes into the lower one, which grows where it stands.
                             MergeCase{"PairMergesDownward", {"4 .", "4 ."}, {". .", "5 ."}, {"Merge 0>2=5"}},
                             // Pairs never share a piece: of three, the top two merge.
                             MergeCase{"OfThreeTheTopTwoMerge", {"3", "3", "3"}, {".", "4", "3"}, {"Merge 0>1=4"}},
                             MergeCase{"FourMakeTwoPairs", {"3", "3", "3", "3"}, {".", "4", ".", "4"}, {"Merge 0>1=4", "Merge 2>3=4"}},
                             // Columns left to right, each from the top.
                             MergeCase{"PairsInColumnOrder", {". 2", "1 2", "1 ."}, {". .", ". 3", "2 ."}, {"Merge 2>4=2", "Merge 1>3=3"}},
                             MergeCase{"SideBySideNeverMerges", {"5 5", "1 2"}, {"5 5", "1 2"}, {}},
                             MergeCase{"BlocksMergeAndComeApart", {"6=2", "6=1"}, {". 2", "7 1"}, {"Merge 0>2=7"}},
                             MergeCase{"EmptyBoard", {". .", ". ."}, {". .", ". ."}, {}}),
                         [](const ::testing::TestParamInfo<MergeCase>& param) { return std::string(param.param.Name); });

TEST(AutoMergeUpDownTests, HeldPiecesAndTheirDirectNeighboursDoNotMerge) {
    Board board({"4=7 7", "4 7 7"});
    // Cell 0 is held and linked to the 7 in cell 1. That rules out both pairs below them, 0 with 3
    // and 1 with 4, and leaves 2 with 5.
    board.field.GetCell(board.At(0, 0))->SetIsCaptured(true);
    MovingData data;
    EXPECT_TRUE(board.merger.Process(data, board.gameField, *board.gamePlayConfig));
    // The 7 linked to the held 4 counts as held; only the free column merges.
    EXPECT_EQ(RecordTexts(data), (Texts{"Merge 2>5=8"}));
}

TEST(AutoMergeUpDownTests, EveryMergeIsAnnouncedByTheField) {
    Board board({"2 9", "2 9"});
    std::vector<std::tuple<int, int, int>> merged;
    auto subscription = board.field.Merged().Subscribe([&](int from, int to, int value) { merged.emplace_back(from, to, value); });
    MovingData data;
    board.merger.Process(data, board.gameField, *board.gamePlayConfig);
    // The announced value is that of the merged piece: two 2s give 3, two 9s give 10.
    EXPECT_EQ(merged, (std::vector<std::tuple<int, int, int>>{{0, 2, 3}, {1, 3, 10}}));
}

TEST(AutoMergeUpDownTests, PiecesAtTheLargestValueDoNotCountAsAMerge) {
    Board board({".", "."});
    for (int y = 0; y < 2; ++y) {
        // Two equal pieces, one above the other, would normally merge, but INT_MAX has no next
        // value.
        board.pieces.push_back(std::make_shared<CellData>(board.At(0, y), INT_MAX));
    }
    // The spawn writes into moving data of its own, so that the data checked below holds only what
    // Process adds.
    MovingData spawned;
    board.field.Spawn(spawned, {board.pieces});
    Engine::LogCapture capture;
    MovingData data;
    // Answering true here would keep every settle going until its pass limit.
    EXPECT_FALSE(board.merger.Process(data, board.gameField, *board.gamePlayConfig));
    EXPECT_TRUE(data.Data().empty());
}
