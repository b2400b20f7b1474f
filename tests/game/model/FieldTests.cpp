/*
 * Runs the board's operations on small text drawings: checking moves, merging, swapping,
 * collecting blocks, spawning, resolving links and cleaning. A test draws its pieces through the
 * fixture, calls the field with cell indices, and compares the board redrawn as text, the pieces
 * themselves or the announcements it subscribed to. Checking and doing are separate calls: CanMove
 * takes the block from GetAllLinkedCells and answers yes or no, while Merge and Swap change the
 * slots and report a refusal as 0 or false.
 */
#include "engine/core/LogCapture.h"
#include "game/gameplay/MovingData.h"
#include "game/gameplay/SpawnData.h"
#include "game/model/Field.h"
#include "game/model/FieldConfig.h"
#include "tests/game/model/BoardText.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <tuple>
#include <vector>

using Tessera::Model::Field::CellCoords;
using Tessera::Model::Field::CellData;
using Tessera::Model::Field::CellList;
using Tessera::Model::Field::Field;
using Tessera::Model::Field::FieldConfig;
using Tessera::Tests::BoardRows;
using Tessera::Tests::DrawBoard;

namespace {

class FieldFixture : public ::testing::Test {
protected:
    int At(int x, int y) const { return config.GetIndex(x, y); }
    // Needs an empty grid, so a test that draws more than once calls CleanField first. A row has 7
    // characters, four cells and three separators. Drawing again replaces the list of pieces and
    // lets go of the earlier ones.
    void Draw(const std::vector<std::string>& rows) { pieces = DrawBoard(field, rows); }

    // Has to be declared above field, which is built from it. Cells are numbered row by row: (0,
    // 1) is 4, (3, 2) is 11, and 12 is the first index outside.
    FieldConfig config{4, 3};
    Field field{config};
    // The drawn pieces in index order. The list does not follow later changes, so a piece merged
    // away can still be read here.
    CellList pieces;
};

std::vector<int> Indices(const CellList& cells) {
    std::vector<int> indices;
    for (const auto& cell : cells) {
        indices.push_back(cell->Index());
    }
    return indices;
}

}  // namespace

TEST_F(FieldFixture, CoordinatesComeFromTheTableAndOutsideCellsAreMinusOne) {
    EXPECT_EQ(field.GetIndices(At(3, 2)), (CellCoords{3, 2}));
    // Unlike FieldConfig::GetIndices, which throws, the field answers (-1, -1) for an index
    // outside the grid.
    EXPECT_EQ(field.GetIndices(-1), (CellCoords{-1, -1}));
    EXPECT_EQ(field.GetIndices(config.Dimensions()), (CellCoords{-1, -1}));
    EXPECT_EQ(field.GetField().size(), 12U);
    EXPECT_EQ(field.GetCell(-1), nullptr);
    EXPECT_TRUE(field.IsEmpty(99));
    EXPECT_FALSE(field.DeleteElement(12));
}

// The block is the one of the piece at From; the board is 4 columns by 3 rows.
TEST_F(FieldFixture, BlockTranslationFollowsThePlacementRules) {
    struct Case {
        const char* Name;
        std::vector<std::string> Board;
        CellCoords From;
        CellCoords To;
        bool Expected;
    };
    // The whole block shifts by one offset, and its own members are no obstacles. In "3=4 4 ." the
    // step from (0, 0) to (1, 0) takes the linked 4 to column 2, where the equal 4 lets it pass; a
    // 5 there refuses the move. With 3=4 in the last two columns, the 4 would go to column 4,
    // whose row-by-row index is the valid cell (0, 1), so leaving the grid has to be judged by
    // coordinates. A diagonal step needs one of its two corner cells free of foreign pieces.
    const std::vector<Case> cases{
        {"straight onto an empty cell", {"3 . . .", ". . . .", ". . . ."}, {0, 0}, {1, 0}, true},
        {"straight onto a foreign equal piece merges", {"3 3 . .", ". . . .", ". . . ."}, {0, 0}, {1, 0}, true},
        {"straight onto a foreign other piece", {"3 4 . .", ". . . .", ". . . ."}, {0, 0}, {1, 0}, false},
        {"straight, far: only the target counts", {"3 4 . .", ". . . .", ". . . ."}, {0, 0}, {2, 0}, true},
        {"down onto a foreign other piece", {"3 . . .", "4 . . .", ". . . ."}, {0, 0}, {0, 1}, false},
        {"onto a member of the own block", {"3=4 . .", ". . . .", ". . . ."}, {0, 0}, {1, 0}, true},
        {"a member would land on a foreign other piece", {"3=4 5 .", ". . . .", ". . . ."}, {0, 0}, {1, 0}, false},
        {"a member lands on a foreign equal piece", {"3=4 4 .", ". . . .", ". . . ."}, {0, 0}, {1, 0}, true},
        {"a member would leave the grid", {". . 3=4", ". . . .", ". . . ."}, {2, 0}, {3, 0}, false},
        {"a block held at its right end moves left", {". 3=4 .", ". . . .", ". . . ."}, {2, 0}, {1, 0}, true},
        {"a whole block moves down", {". 3=4 .", ". . . .", ". . . ."}, {1, 0}, {1, 1}, true},
        {"a block cannot move down onto another value", {". 3=4 .", ". . 5 .", ". . . ."}, {1, 0}, {1, 1}, false},
        {"diagonal onto empty, one corner foreign", {"3 4 . .", ". . . .", ". . . ."}, {0, 0}, {1, 1}, true},
        {"diagonal onto empty, both corners foreign", {"3 4 . .", "5 . . .", ". . . ."}, {0, 0}, {1, 1}, false},
        {"diagonal onto a foreign equal piece never merges", {"3 . . .", ". 3 . .", ". . . ."}, {0, 0}, {1, 1}, false},
        {"diagonal between a foreign piece and an own member", {"3=4 . .", "5 . . .", ". . . ."}, {1, 0}, {2, 1}, true},
        {"diagonal where a member lands on a foreign piece", {". 3=4 .", "5 . . .", ". . . ."}, {2, 0}, {1, 1}, false},
        {"no move at all", {"3 4 . .", ". . . .", ". . . ."}, {0, 0}, {0, 0}, true},
    };
    for (const auto& c : cases) {
        // Without this, pieces of the previous case would stay in cells the next drawing leaves
        // empty.
        field.CleanField();
        Draw(c.Board);
        const int from = At(c.From.X, c.From.Y);
        const auto block = field.GetAllLinkedCells(from);
        EXPECT_EQ(field.CanMove(from, At(c.To.X, c.To.Y), block), c.Expected) << c.Name;
    }
}

TEST_F(FieldFixture, TranslationOutOfTheGridOrFromAnEmptyCellIsRefused) {
    Draw({"3 4 . .", ". . . .", ". . . ."});
    const auto block = field.GetAllLinkedCells(At(0, 0));
    EXPECT_FALSE(field.CanMove(At(0, 0), -1, block));
    EXPECT_FALSE(field.CanMove(At(0, 0), 12, block));

    Engine::LogCapture log;
    // (0, 1) is index 4, the number in the log line. An empty source is reported as an error as
    // well as refused.
    EXPECT_FALSE(field.CanMove(At(0, 1), At(0, 0), {}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Dont call? 4"));
}

TEST_F(FieldFixture, MergingTwoEqualPiecesGrowsTheTargetAndRemovesTheDraggedOne) {
    Draw({"7 . 7 .", ". . . .", ". . . ."});
    const auto target = field.GetCell(At(2, 0));
    std::vector<std::tuple<int, int, int>> merged;
    auto subscription = field.Merged().Subscribe([&](int from, int to, int value) { merged.emplace_back(from, to, value); });

    // Two sevens make an eight: the value grows by one and is not the sum. The result is the new
    // value, and 0 means refusal.
    EXPECT_EQ(field.Merge(At(0, 0), At(2, 0)), 8);
    EXPECT_TRUE(field.IsEmpty(At(0, 0)));
    EXPECT_EQ(field.GetCell(At(2, 0)), target);
    EXPECT_EQ(target->Value(), 8);
    EXPECT_EQ(merged, (std::vector<std::tuple<int, int, int>>{{At(0, 0), At(2, 0), 8}}));
    EXPECT_EQ(pieces[0]->Value(), 7);  // the dragged piece stays valid for whoever holds it
}

TEST_F(FieldFixture, MergeRefusesAnythingButTwoDifferentEqualPieces) {
    Draw({"7 6 . 6", ". . . .", ". . . ."});
    // Both sixes become INT_MAX. They are equal, so the last pair below is refused because one
    // more would overflow an int.
    field.GetCell(At(3, 0))->SetValue(INT_MAX);
    field.GetCell(At(1, 0))->SetValue(INT_MAX);
    // BoardRows writes values above 35 as '?', so this picture reads "7 ? . ?" and shows positions
    // rather than those values.
    const auto before = BoardRows(field);
    int raised = 0;
    auto subscription = field.Merged().Subscribe([&](int, int, int) { ++raised; });
    for (const auto& [from, to] : std::vector<std::pair<int, int>>{{At(0, 0), At(1, 0)},
                                                                   {At(0, 0), At(2, 0)},
                                                                   {At(2, 0), At(0, 0)},
                                                                   {At(0, 0), At(0, 0)},
                                                                   {-1, At(0, 0)},
                                                                   {At(1, 0), At(3, 0)}}) {
        EXPECT_EQ(field.Merge(from, to), 0) << from << "->" << to;
        EXPECT_FALSE(field.CanMerge(from, to)) << from << "->" << to;
    }
    EXPECT_EQ(BoardRows(field), before);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(field.GetCell(At(0, 0))->Value(), 7);
}

TEST_F(FieldFixture, MergingOutOfABlockDetachesOnlyThatPiece) {
    struct Case {
        const char* Name;
        std::vector<std::string> Board;
        CellCoords Dragged;
        CellCoords Target;
        std::vector<std::string> After;
    };
    const std::vector<Case> cases{
        {"the middle piece leaves three single pieces",
         {"4=5=6 .", ". 5 . .", ". . . ."},
         {1, 0},
         {1, 1},
         {"4 . 6 .", ". 6 . .", ". . . ."}},
        {"an end piece leaves the others linked", {"4=5=6 .", "4 . . .", ". . . ."}, {0, 0}, {0, 1}, {". 5=6 .", "5 . . .", ". . . ."}},
        {"the target leaves its block too", {"3 . . .", "3=2 . .", ". . . ."}, {0, 0}, {0, 1}, {". . . .", "4 2 . .", ". . . ."}},
    };
    for (const auto& c : cases) {
        field.CleanField();
        Draw(c.Board);
        EXPECT_GT(field.Merge(At(c.Dragged.X, c.Dragged.Y), At(c.Target.X, c.Target.Y)), 0) << c.Name;
        EXPECT_EQ(BoardRows(field), c.After) << c.Name;
    }
}

TEST_F(FieldFixture, DetachingAnnouncesEveryNeighbourThenThePiece) {
    Draw({"4=5=6 .", ". 5 . .", ". . . ."});
    std::vector<std::pair<int, std::vector<int>>> changes;
    auto subscription = field.LinkedChanged().Subscribe([&](int index, const CellData::LinkedCells& links) {
        std::vector<int> linked;
        for (const auto& link : links) {
            linked.push_back(link ? link->Index() : -1);
        }
        changes.emplace_back(index, linked);
    });
    field.Merge(At(1, 0), At(1, 1));
    // Cells 0, 2, 1 and 5, in this order: comparing the vectors fixes the sequence and the count,
    // so an extra or missing announcement fails.
    const std::vector<std::pair<int, std::vector<int>>> expected{
        {At(0, 0), {-1, -1, -1, -1}},  // the left neighbour loses its right link
        {At(2, 0), {-1, -1, -1, -1}},  // the right neighbour its left link
        {At(1, 0), {-1, -1, -1, -1}},  // the dragged piece
        {At(1, 1), {-1, -1, -1, -1}},  // the target had no links, and is announced all the same
    };
    EXPECT_EQ(changes, expected);
}

TEST_F(FieldFixture, SwapMovesOntoEmptyOrExchangesAndKeepsIndicesTrue) {
    Draw({"3 5 . .", ". . . .", ". . . ."});
    const auto three = field.GetCell(At(0, 0));
    const auto five = field.GetCell(At(1, 0));
    int announced = 0;
    auto s1 = three->IndexChanged.Subscribe([&] { ++announced; });
    auto s2 = five->IndexChanged.Subscribe([&] { ++announced; });

    EXPECT_TRUE(field.Swap(At(0, 0), At(1, 0)));
    EXPECT_EQ(field.GetCell(At(0, 0)), five);
    EXPECT_EQ(field.GetCell(At(1, 0)), three);
    EXPECT_EQ(five->Index(), At(0, 0));
    EXPECT_EQ(three->Index(), At(1, 0));
    EXPECT_EQ(announced, 2);

    // From index 1 to index 9, two rows down: Swap does not limit the distance, and the source
    // slot is left empty.
    EXPECT_TRUE(field.Swap(At(1, 0), At(1, 2)));
    EXPECT_TRUE(field.IsEmpty(At(1, 0)));
    EXPECT_EQ(three->Index(), At(1, 2));

    EXPECT_FALSE(field.Swap(At(3, 0), At(2, 0)));  // empty source
    EXPECT_FALSE(field.Swap(At(0, 0), At(0, 0)));
    Engine::LogCapture log;
    EXPECT_FALSE(field.Swap(-1, At(0, 0)));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "ERROR Cant move! invalid indices -1 0"));
}

TEST_F(FieldFixture, BlocksAreCollectedRootFirstInDiscoveryOrder) {
    Draw({"1=2=3=4", "5 . . .", ". . . ."});
    // Discovery goes breadth first: from 2 come its neighbours 1 and 3, then 0 through 1.
    // Following the left side to its end first would give 2, 1, 0, 3.
    EXPECT_EQ(Indices(field.GetAllLinkedCells(At(2, 0))), (std::vector<int>{2, 1, 3, 0}));
    EXPECT_EQ(Indices(field.GetAllLinkedCells(At(0, 0))), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Indices(field.GetAllLinkedCells(At(0, 1))), (std::vector<int>{4}));
    EXPECT_TRUE(field.GetAllLinkedCells(At(3, 2)).empty());
    EXPECT_TRUE(field.GetAllLinkedCells(nullptr).empty());
}

TEST_F(FieldFixture, SpawnPlacesPiecesRecordsThemAndEmptiesCellsForValueZero) {
    Draw({". . . .", ". . . .", "9 9 . ."});
    const auto placed = std::make_shared<CellData>(At(0, 2), 4);
    // A piece with InvalidValue stands for an empty cell: it clears the 9 on index 9 and leaves no
    // record. The piece at index 40 lies outside the 12 cells and is logged instead, so one record
    // remains.
    const auto hole = std::make_shared<CellData>(At(1, 2), FieldConfig::InvalidValue);
    Tessera::GamePlay::MovingData records;
    Engine::LogCapture log;
    field.Spawn(records, {{placed, hole, std::make_shared<CellData>(40, 2)}});

    EXPECT_EQ(field.GetCell(At(0, 2)), placed);
    EXPECT_TRUE(field.IsEmpty(At(1, 2)));
    ASSERT_EQ(records.Data().size(), 1U);
    const auto& spawn = static_cast<const Tessera::GamePlay::SpawnData&>(*records.Data()[0]);
    EXPECT_EQ(spawn.Result(), Tessera::GamePlay::MoveResult::Spawn);
    EXPECT_EQ(spawn.MoveType, Tessera::GamePlay::MoveType::Spawn);
    EXPECT_EQ(spawn.Where, At(0, 2));
    EXPECT_EQ(spawn.Value, 4);
    EXPECT_EQ(spawn.Cell, placed);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1U);  // the piece outside the grid
}

TEST_F(FieldFixture, UpdateLinkedResolvesIndexLinksAndEmptiesLinksToNothing) {
    Draw({"3 4 . 5", ". . . .", ". . . ."});
    auto three = field.GetCell(At(0, 0));
    auto four = field.GetCell(At(1, 0));
    auto five = field.GetCell(At(3, 0));
    // Links are known as indices here, the form SetData leaves behind. The 3 and the 4 name each
    // other, while the 5 names index 2, which is empty.
    three->SetLinked({std::nullopt, Tessera::Model::Field::CellLinkData{At(1, 0)}, std::nullopt, std::nullopt});
    four->SetLinked({Tessera::Model::Field::CellLinkData{At(0, 0)}, std::nullopt, std::nullopt, std::nullopt});
    five->SetLinked({Tessera::Model::Field::CellLinkData{At(2, 0)}, std::nullopt, std::nullopt, std::nullopt});

    Engine::LogCapture log;
    field.UpdateLinked();
    EXPECT_EQ(BoardRows(field)[0], "3=4 . 5");
    // The '=' above is drawn from the left piece's link on side 1, so the link back is checked by
    // itself.
    EXPECT_EQ(four->GetLinkedCell(0), three);
    EXPECT_FALSE(five->HasLinkedCell(0));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Add link null index = 3  side=0"));
    // Index links must be gone once resolved: OnSerializing keeps an index on a side without a
    // live neighbour, so the 5 would otherwise save its link to an empty cell again.
    for (const auto& piece : {three, four, five}) {
        EXPECT_EQ(piece->Linked(), CellData::LinkIndices{});
    }
}

TEST_F(FieldFixture, CleanFieldEmptiesEverySlotButPiecesLiveOn) {
    Draw({"3=4 . .", ". . . .", ". . 5 ."});
    const auto three = field.GetCell(At(0, 0));
    field.CleanField();
    for (const auto& slot : field.GetField()) {
        EXPECT_EQ(slot, nullptr);
    }
    // An index alone does not show that a piece is on the board: this one still says 0 while slot
    // 0 is empty.
    EXPECT_EQ(three->Value(), 3);
    EXPECT_EQ(three->Index(), At(0, 0));
}
