/*
 * Exercises a held block of linked pieces from the moment it is picked up until it is put down. A
 * test draws a board as text, creates a group at a root cell, asks it to check or carry out a
 * placement, and then compares the redrawn board with the movement records. The target passed in
 * is that of the root; the other pieces shift by the same distance. The group works on the field
 * the fixture owns, so changes made around it during the hold show up in its result.
 */
#include "game/model/DraggableCellGroup.h"

#include "game/gameplay/MergeData.h"
#include "game/gameplay/MovingData.h"
#include "game/model/Field.h"
#include "game/model/FieldConfig.h"
#include "game/model/GameField.h"
#include "tests/game/gameplay/RulesTestSupport.h"
#include "tests/game/model/BoardText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Tessera::GamePlay::MoveType;
using Tessera::GamePlay::MovingData;
using Tessera::Model::Field::CellList;
using Tessera::Model::Field::DraggableCellGroup;
using Tessera::Model::Field::Field;
using Tessera::Model::Field::FieldConfig;
using Tessera::Model::Field::GameField;
using Tessera::Tests::BoardRows;
using Tessera::Tests::DrawBoard;
using Tessera::Tests::RecordTexts;

namespace {

// Sets up a 4 by 3 board for the group. Members are built in the order they are declared, and
// gameField takes field, which takes grid, so that order has to stay.
class DraggableCellGroupFixture : public ::testing::Test {
protected:
    void Draw(const std::vector<std::string>& rows) { pieces = DrawBoard(field, rows); }
    int At(int x, int y) const { return grid.GetIndex(x, y); }
    std::unique_ptr<DraggableCellGroup> Hold(int x, int y) { return DraggableCellGroup::Create(gameField, At(x, y)); }

    FieldConfig grid{4, 3};
    Field field{grid};
    GameField gameField{field, false};
    CellList pieces;
};

}  // namespace

TEST_F(DraggableCellGroupFixture, AHoldNeedsAnOccupiedCellAndCapturesItsRootUntilDisposed) {
    Draw({". . . .", ". . . .", ". 3=4=5"});
    EXPECT_EQ(Hold(0, 2), nullptr);
    // An index outside the grid gives null just like an empty cell, so callers have one failure to
    // check for.
    EXPECT_EQ(DraggableCellGroup::Create(gameField, -1), nullptr);

    auto group = Hold(1, 2);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->IndexRootCell(), At(1, 2));
    EXPECT_EQ(group->ValueRootCell(), 3);
    EXPECT_EQ(group->Block().size(), 3U);
    // The root's own flag; its direct neighbour reads as captured through the link, the far end does not.
    EXPECT_TRUE(field.GetCell(At(1, 2))->IsCaptured());
    EXPECT_TRUE(field.GetCell(At(2, 2))->IsCaptured());
    EXPECT_FALSE(field.GetCell(At(3, 2))->IsCaptured());

    group->Dispose();
    EXPECT_FALSE(field.GetCell(At(1, 2))->IsCaptured());
    // Ending twice (the destructor ends it too) is harmless.
    field.GetCell(At(1, 2))->SetIsCaptured(true);
    // The flag raised by hand acts as a probe: a destructor that ended the hold again would clear
    // it.
    group.reset();
    EXPECT_TRUE(field.GetCell(At(1, 2))->IsCaptured()) << "a second end touches nothing";
}

// One sideways placement in the bottom row, with the board and the records expected afterwards.
struct PlaceCase {
    const char* Name;
    std::vector<std::string> Before;
    int RootX;  // in the bottom row
    int DeltaX;
    std::vector<std::string> After;
    bool Merged;
    // Written as from>to in cell indices, with =value added when the piece merged; empty when the
    // move was refused.
    std::vector<std::string> Records;
};

// GoogleTest finds this overload by the argument's type and prints the name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const PlaceCase& placeCase, std::ostream* out) {
    *out << placeCase.Name;
}

class PlaceGroupCases : public DraggableCellGroupFixture, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(PlaceGroupCases, MovesThePiecesInFrontFirstAndMergesEqualOnes) {
    const PlaceCase& placeCase = GetParam();
    Draw(placeCase.Before);
    auto group = Hold(placeCase.RootX, 2);
    ASSERT_NE(group, nullptr);
    MovingData records;
    // The piece at the leading edge goes first, so that the ones behind find their cells free.
    // Moving 3=4=5 right from cell 8 gives 10>11, 9>10, 8>9; starting with 8>9 would run into the
    // 4. The result is true when a piece merged: 3=5 moving left onto a 3 gives 9>8=4 and then
    // 10>9. A 5 facing a 6 stops the whole block, with no records.
    EXPECT_EQ(group->PlaceGroup(At(placeCase.RootX, 2), At(placeCase.RootX + placeCase.DeltaX, 2), records), placeCase.Merged);
    EXPECT_EQ(BoardRows(field), placeCase.After);
    EXPECT_EQ(RecordTexts(records), placeCase.Records);
}

// Cells: x + 4 y; the bottom row holds 8 to 11.
INSTANTIATE_TEST_SUITE_P(
    Blocks, PlaceGroupCases,
    ::testing::Values(
        PlaceCase{"ThreeRightOntoFreeCells",
                  {". . . .", ". . . .", "3=4=5 ."},
                  0,
                  1,
                  {". . . .", ". . . .", ". 3=4=5"},
                  false,
                  {"Force 10>11", "Force 9>10", "Force 8>9"}},
        PlaceCase{"ThreeLeftOntoFreeCells",
                  {". . . .", ". . . .", ". 3=4=5"},
                  2,
                  -1,
                  {". . . .", ". . . .", "3=4=5 ."},
                  false,
                  {"Force 9>8", "Force 10>9", "Force 11>10"}},
        PlaceCase{"TwoLeftOntoAnEqualPiece",
                  {". . . .", ". . . .", "3 3=5 ."},
                  2,
                  -1,
                  {". . . .", ". . . .", "4 5 . ."},
                  true,
                  {"Force 9>8=4", "Force 10>9"}},
        PlaceCase{"TwoRightOntoAnEqualPiece",
                  {". . . .", ". . . .", ". 3=5 5"},
                  1,
                  1,
                  {". . . .", ". . . .", ". . 3 6"},
                  true,
                  {"Force 10>11=6", "Force 9>10"}},
        PlaceCase{"TwoRightAgainstAnotherValue", {". . . .", ". . . .", ". 3=5 6"}, 1, 1, {". . . .", ". . . .", ". 3=5 6"}, false, {}}),
    [](const auto& testInfo) { return testInfo.param.Name; });

TEST_F(DraggableCellGroupFixture, AMergeRecordListsBothBlocksAsTheyWereAndIsScored) {
    Draw({". . . .", ". . . .", "3 3=5 ."});
    std::vector<int> merged;
    Engine::Subscription scored = field.Merged().Subscribe([&](int, int, int value) { merged.push_back(value); });
    auto group = Hold(2, 2);
    MovingData records;
    ASSERT_TRUE(group->PlaceGroup(At(1, 2), At(0, 2), records));
    ASSERT_FALSE(records.Data().empty());
    // The cast relies on the merge being the first record, which holds because the 3 leads the
    // move to the left and meets its equal at once.
    const auto& merge = static_cast<const Tessera::GamePlay::MergeData&>(*records.Data().front());
    EXPECT_EQ(merge.MoveType, MoveType::Force);
    // Two pieces from the dragged block 3=5 and one from the target make three, counted as they
    // stood before the merge cut them apart.
    EXPECT_EQ(merge.Linked.size(), 3U);
    EXPECT_EQ(merged, std::vector<int>{4});
    // Cut loose from the merged piece, the root is a block of its own.
    EXPECT_EQ(group->Block().size(), 1U);
}

TEST_F(DraggableCellGroupFixture, PlacingOnTheSameCellChangesNothing) {
    Draw({". . . .", ". 7 . .", ". 3=4 ."});
    auto group = Hold(1, 2);
    MovingData records;
    // A root that stays put gives a shift of zero, which is neither a merge nor a movement to
    // record.
    EXPECT_FALSE(group->PlaceGroup(At(1, 2), At(1, 2), records));
    EXPECT_EQ(BoardRows(field), (std::vector<std::string>{". . . .", ". 7 . .", ". 3=4 ."}));
    EXPECT_TRUE(records.Data().empty());
}

TEST_F(DraggableCellGroupFixture, CanPlaceRefusesAnyPieceLeavingTheGrid) {
    Draw({". . . .", ". . . .", ". 3=4 ."});
    auto group = Hold(1, 2);
    // The root's target is held by the block's own 4, which does not stand in the way because it
    // moves on as well.
    EXPECT_TRUE(group->CanPlace(At(2, 2)));
    EXPECT_FALSE(group->CanPlace(At(3, 2)));  // the 4 would stand beyond the right edge
    EXPECT_TRUE(group->CanPlace(At(0, 2)));
    // Two rows up in one step is allowed, so the check is not limited to adjacent cells.
    EXPECT_TRUE(group->CanPlace(At(1, 0)));
    EXPECT_FALSE(group->CanPlace(-1));
}

TEST_F(DraggableCellGroupFixture, APieceThatLeftTheBlockDuringTheHoldStaysBehind) {
    Draw({". . . 5", ". 3=4=5", ". . . ."});
    // Held at the 3, the far 5 is not pinned by the hold; its cell holds the
    // grown piece after it merged with the 5 above, and it is no longer linked.
    auto group = Hold(1, 1);
    // The 5 from cell 3 merges into the 5 in cell 7, making a 6 there and cutting its link to the
    // held block.
    ASSERT_NE(gameField.MoveAtom(At(3, 0), At(3, 1), MoveType::Merge), nullptr);
    EXPECT_EQ(BoardRows(field)[1], ". 3=4 6");

    ASSERT_TRUE(group->CanPlace(At(0, 1)));
    MovingData records;
    // The group was created with three pieces, but just the two still linked to the root move, and
    // the 6 in cell 7 has no record.
    EXPECT_FALSE(group->PlaceGroup(At(1, 1), At(0, 1), records));
    EXPECT_EQ(BoardRows(field)[1], "3=4 . 6");
    EXPECT_EQ(RecordTexts(records), (std::vector<std::string>{"Force 5>4", "Force 6>5"}));
}
