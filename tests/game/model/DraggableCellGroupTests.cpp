#include "tests/game/gameplay/RulesTestSupport.h"
#include "game/model/DraggableCellGroup.h"

#include "common/inventory/BaseConsumableItemConfig.h"
#include "game/configs/GamePlayConfig.h"
#include "game/gameplay/MoveType.h"
#include "game/model/Field.h"
#include "game/model/FieldConfig.h"
#include "game/model/GameField.h"
#include "tests/game/model/BoardText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using Tessera::GamePlay::MoveType;
using Tessera::Model::Field::CellData;
using Tessera::Model::Field::CellList;
using Tessera::Model::Field::DraggableCellGroup;
using Tessera::Model::Field::Field;
using Tessera::Model::Field::FieldConfig;
using Tessera::Model::Field::GameField;
using Tessera::Model::Field::IDraggableCellView;
using Tessera::Model::Field::IDraggableGroupView;
using Tessera::Tests::BoardRows;
using Tessera::Tests::DrawBoard;

namespace {

constexpr float SmoothPlace = 0.1F;

std::shared_ptr<const Tessera::Configs::GamePlayConfig> MakeConfig() {
    return Tessera::Tests::MakeGamePlayConfig([](Tessera::Configs::GamePlayConfigData& data) { data.TimeSmoothPlaceBlock = SmoothPlace; });
}

// A cell view that remembers what it was asked. Its position is kept relative
// to the view it is attached to, so an attached view travels with its parent.
class FakeCellView final : public IDraggableCellView {
public:
    struct Glide {
        Engine::Vector3 To;
        float Duration;
        std::function<void()> Completed;
    };

    explicit FakeCellView(std::shared_ptr<CellData> piece) : Piece(std::move(piece)) {}

    bool IsDestroyed() const override { return Destroyed; }
    int Index() const override { return Piece->Index(); }
    Engine::Vector3 Position() const override { return Parent ? Parent->Position() + _local : _local; }
    bool IsCaptured() const override { return Piece->IsCaptured(); }
    void SetIsCaptured(bool isCaptured) override { Piece->SetIsCaptured(isCaptured); }
    void SetPosition(Engine::Vector3 position) override {
        if (Piece->IsCaptured()) {
            Place(position);
        }
    }
    void Move(Engine::Vector3 position, float duration, std::function<void()> completed) override {
        Glides.push_back({position, duration, std::move(completed)});
    }
    void Method(std::function<void()> callback) override {
        if (Glides.empty()) {
            callback();
        } else {
            Waiting.push_back(std::move(callback));
        }
    }
    void AttachTo(IDraggableCellView& parent) override {
        const Engine::Vector3 world = Position();
        Parent = dynamic_cast<FakeCellView*>(&parent);
        Place(world);
    }

    // Ends every glide in flight, then lets the waiting callbacks run.
    void FinishGlides() {
        auto glides = std::move(Glides);
        Glides.clear();
        for (auto& glide : glides) {
            Place(glide.To);
            if (glide.Completed) {
                glide.Completed();
            }
        }
        auto waiting = std::move(Waiting);
        Waiting.clear();
        for (auto& callback : waiting) {
            callback();
        }
    }
    void Place(Engine::Vector3 world) { _local = Parent ? world - Parent->Position() : world; }

    std::shared_ptr<CellData> Piece;
    FakeCellView* Parent = nullptr;
    std::vector<Glide> Glides;
    std::vector<std::function<void()>> Waiting;
    bool Destroyed = false;

private:
    Engine::Vector3 _local;
};

struct MergeCall {
    int From;
    int To;
    int Value;
    std::size_t LinkedCount;
    MoveType Type;
};

// The board's presentation: a table of views per cell on a grid of unit cells
// whose cell (0, 0) lies at (-1.5, 2).
class FakeBoardView final : public IDraggableGroupView {
public:
    std::shared_ptr<IDraggableCellView> GetCellView(int index) override {
        const auto found = Views.find(index);
        return found == Views.end() ? nullptr : found->second;
    }
    Engine::Vector3 GetPos(int row, int col) const override {
        return {-1.5F + static_cast<float>(col), 2.0F - static_cast<float>(row), 0.0F};
    }
    void SwapCells(int indexFrom, int indexTo) override {
        Swaps.emplace_back(indexFrom, indexTo);
        auto from = Views[indexFrom];
        Views[indexFrom] = Views[indexTo];
        Views[indexTo] = from;
    }
    void AddChildCell(IDraggableCellView& view) override {
        auto& fake = dynamic_cast<FakeCellView&>(view);
        const Engine::Vector3 world = fake.Position();
        fake.Parent = nullptr;
        fake.Place(world);
        BackOnBoard.push_back(&fake);
    }
    void MergeView(int indexFrom, int indexTo, int value, const CellList& linked, MoveType moveType) override {
        Merges.push_back({indexFrom, indexTo, value, linked.size(), moveType});
        Views[indexFrom] = nullptr;
    }

    std::map<int, std::shared_ptr<FakeCellView>> Views;
    std::vector<std::pair<int, int>> Swaps;
    std::vector<MergeCall> Merges;
    std::vector<FakeCellView*> BackOnBoard;
};

class DraggableCellGroupFixture : public ::testing::Test {
protected:
    // Draws the board and gives every piece a view standing on its cell.
    void Draw(const std::vector<std::string>& rows) {
        pieces = DrawBoard(field, rows);
        for (const auto& piece : pieces) {
            auto view = std::make_shared<FakeCellView>(piece);
            const auto cell = field.GetIndices(piece->Index());
            view->Place(board.GetPos(cell.Y, cell.X));
            board.Views[piece->Index()] = view;
        }
    }
    int At(int x, int y) const { return grid.GetIndex(x, y); }
    std::shared_ptr<FakeCellView> ViewAt(int x, int y) { return board.Views[At(x, y)]; }
    std::unique_ptr<DraggableCellGroup> Hold(int x, int y) { return DraggableCellGroup::Create(gameField, *config, board, ViewAt(x, y)); }

    FieldConfig grid{4, 3};
    Field field{grid};
    GameField gameField{field, false};
    std::shared_ptr<const Tessera::Configs::GamePlayConfig> config = MakeConfig();
    FakeBoardView board;
    CellList pieces;
};

}  // namespace

TEST_F(DraggableCellGroupFixture, CreationNeedsAViewOnAnOccupiedCell) {
    Draw({". . . .", ". . . .", "3 . . ."});
    EXPECT_EQ(DraggableCellGroup::Create(gameField, *config, board, nullptr), nullptr);

    auto offBoard = std::make_shared<FakeCellView>(std::make_shared<CellData>(-1, 3));
    EXPECT_EQ(DraggableCellGroup::Create(gameField, *config, board, offBoard), nullptr);
    // A view left behind by a piece that merged away: its cell is empty now.
    auto mergedAway = std::make_shared<FakeCellView>(std::make_shared<CellData>(At(2, 2), 4));
    EXPECT_EQ(DraggableCellGroup::Create(gameField, *config, board, mergedAway), nullptr);
    EXPECT_FALSE(mergedAway->Piece->IsCaptured());
}

TEST_F(DraggableCellGroupFixture, HoldingABlockCapturesTheRootAndGathersTheBlocksViewsUnderIt) {
    Draw({". . . .", ". . . .", ". 3=4=5"});
    auto group = Hold(1, 2);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->IndexRootCell(), At(1, 2));
    EXPECT_EQ(group->ValueRootCell(), 3);
    EXPECT_TRUE(ViewAt(1, 2)->Piece->IsCaptured());
    EXPECT_EQ(ViewAt(1, 2)->Parent, nullptr);
    EXPECT_EQ(ViewAt(2, 2)->Parent, ViewAt(1, 2).get());
    EXPECT_EQ(ViewAt(3, 2)->Parent, ViewAt(1, 2).get());

    // The block's views keep their place when attached and follow the root.
    const Engine::Vector3 before = ViewAt(3, 2)->Position();
    EXPECT_EQ(before, board.GetPos(2, 3));
    ViewAt(1, 2)->SetPosition(board.GetPos(2, 1) + Engine::Vector3{0.25F, 0.5F, 0.0F});
    EXPECT_EQ(ViewAt(3, 2)->Position(), (before + Engine::Vector3{0.25F, 0.5F, 0.0F}));
}

struct PlaceCase {
    const char* Name;
    std::vector<std::string> Before;
    int RootX;  // in the bottom row
    int DeltaX;
    std::vector<std::string> After;
    bool Merged;
    // Cells as (x, y) pairs, in the order the pieces were swapped.
    std::vector<std::pair<int, int>> SwapsFrom;
};

void PrintTo(const PlaceCase& placeCase, std::ostream* out) {
    *out << placeCase.Name;
}

class PlaceGroupCases : public DraggableCellGroupFixture, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(PlaceGroupCases, MovesThePiecesInFrontFirstAndMergesEqualOnes) {
    const PlaceCase& placeCase = GetParam();
    Draw(placeCase.Before);
    auto group = Hold(placeCase.RootX, 2);
    ASSERT_NE(group, nullptr);
    const int from = At(placeCase.RootX, 2);
    EXPECT_EQ(group->PlaceGroup(from, At(placeCase.RootX + placeCase.DeltaX, 2)), placeCase.Merged);
    EXPECT_EQ(BoardRows(field), placeCase.After);

    std::vector<std::pair<int, int>> expectedSwaps;
    for (const auto& [x, y] : placeCase.SwapsFrom) {
        expectedSwaps.emplace_back(At(x, y), At(x + placeCase.DeltaX, y));
    }
    EXPECT_EQ(board.Swaps, expectedSwaps);
    // The view table follows the pieces.
    for (const auto& [index, view] : board.Views) {
        if (view) {
            EXPECT_EQ(view->Index(), index);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, PlaceGroupCases,
    ::testing::Values(
        PlaceCase{"ThreeRightOntoFreeCells",
                  {". . . .", ". . . .", "3=4=5 ."},
                  0,
                  1,
                  {". . . .", ". . . .", ". 3=4=5"},
                  false,
                  {{2, 2}, {1, 2}, {0, 2}}},
        PlaceCase{"ThreeLeftOntoFreeCells",
                  {". . . .", ". . . .", ". 3=4=5"},
                  2,
                  -1,
                  {". . . .", ". . . .", "3=4=5 ."},
                  false,
                  {{1, 2}, {2, 2}, {3, 2}}},
        PlaceCase{"TwoLeftOntoAnEqualPiece", {". . . .", ". . . .", "3 3=5 ."}, 2, -1, {". . . .", ". . . .", "4 5 . ."}, true, {{2, 2}}},
        PlaceCase{"TwoRightOntoAnEqualPiece", {". . . .", ". . . .", ". 3=5 5"}, 1, 1, {". . . .", ". . . .", ". . 3 6"}, true, {{1, 2}}},
        PlaceCase{"TwoRightAgainstAnotherValue", {". . . .", ". . . .", ". 3=5 6"}, 1, 1, {". . . .", ". . . .", ". 3=5 6"}, false, {}}),
    [](const auto& testInfo) { return testInfo.param.Name; });

TEST_F(DraggableCellGroupFixture, AMergeIsAnimatedAtOnceAndTheRestGlidesToItsCell) {
    Draw({". . . .", ". . . .", "3 3=5 ."});
    std::vector<int> merged;
    Engine::Subscription scored = field.Merged().Subscribe([&](int, int, int value) { merged.push_back(value); });
    auto group = Hold(2, 2);

    EXPECT_TRUE(group->PlaceGroup(At(1, 2), At(0, 2)));
    ASSERT_EQ(board.Merges.size(), 1U);
    EXPECT_EQ(board.Merges[0].From, At(1, 2));
    EXPECT_EQ(board.Merges[0].To, At(0, 2));
    EXPECT_EQ(board.Merges[0].Value, 4);
    EXPECT_EQ(board.Merges[0].LinkedCount, 3U);  // both blocks as they were
    EXPECT_EQ(board.Merges[0].Type, MoveType::Force);
    EXPECT_EQ(merged, std::vector<int>{4});

    // The 5, no longer linked to anything, settles on the cell it moved to.
    auto five = board.Views[At(1, 2)];
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->Piece->Value(), 5);
    ASSERT_EQ(five->Glides.size(), 1U);
    EXPECT_EQ(five->Glides[0].To, board.GetPos(2, 1));
    EXPECT_FLOAT_EQ(five->Glides[0].Duration, SmoothPlace);
}

TEST_F(DraggableCellGroupFixture, PlacingOnTheSameCellChangesNothing) {
    Draw({". . . .", ". 7 . .", ". 3=4 ."});
    auto group = Hold(1, 2);
    EXPECT_FALSE(group->PlaceGroup(At(1, 2), At(1, 2)));
    EXPECT_EQ(BoardRows(field), (std::vector<std::string>{". . . .", ". 7 . .", ". 3=4 ."}));
    EXPECT_TRUE(board.Swaps.empty());
    EXPECT_TRUE(board.Merges.empty());
}

TEST_F(DraggableCellGroupFixture, CanPlaceRefusesAnyPieceLeavingTheGrid) {
    Draw({". . . .", ". . . .", ". 3=4 ."});
    auto group = Hold(1, 2);
    EXPECT_TRUE(group->CanPlace(At(2, 2)));
    EXPECT_FALSE(group->CanPlace(At(3, 2)));  // the 4 would stand beyond the right edge
    EXPECT_TRUE(group->CanPlace(At(0, 2)));
    EXPECT_TRUE(group->CanPlace(At(1, 0)));
    EXPECT_FALSE(group->CanPlace(-1));
}

TEST_F(DraggableCellGroupFixture, MoveToPlacesTheBlockAndBringsTheRootViewToTheFinger) {
    Draw({". . . .", ". . . .", "3=4 . ."});
    auto group = Hold(0, 2);
    const Engine::Vector3 finger{-0.3F, 0.1F, 0.0F};
    int completed = 0;
    EXPECT_FALSE(group->MoveTo(
        At(1, 2), finger, [&] { ++completed; }, 0.0F));
    EXPECT_EQ(BoardRows(field)[2], ". 3=4 .");
    EXPECT_EQ(ViewAt(1, 2)->Position(), finger);
    EXPECT_EQ(completed, 1);

    EXPECT_FALSE(group->MoveTo(
        At(0, 2), board.GetPos(2, 0), [&] { ++completed; }, SmoothPlace));
    EXPECT_EQ(completed, 1);
    ASSERT_EQ(ViewAt(0, 2)->Glides.size(), 1U);
    EXPECT_FLOAT_EQ(ViewAt(0, 2)->Glides[0].Duration, SmoothPlace);
    ViewAt(0, 2)->FinishGlides();
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(ViewAt(0, 2)->Position(), board.GetPos(2, 0));
}

TEST_F(DraggableCellGroupFixture, TryDisposeWaitsForTheRootViewsGlides) {
    Draw({". . . .", ". . . .", "3 . . ."});
    auto group = Hold(0, 2);
    int released = 0;
    group->TryDispose([&] { ++released; });
    EXPECT_EQ(released, 1);

    group->MoveTo(At(1, 2), board.GetPos(2, 1), {}, SmoothPlace);
    group->TryDispose([&] { ++released; });
    EXPECT_EQ(released, 1);
    ViewAt(1, 2)->FinishGlides();
    EXPECT_EQ(released, 2);
}

TEST_F(DraggableCellGroupFixture, DisposeSnapsTheBlockAndHandsItsViewsBackToTheBoard) {
    Draw({". . . .", ". . . .", ". 3=4=5"});
    auto group = Hold(1, 2);
    group->MoveTo(At(0, 2), Engine::Vector3{-1.2F, 0.3F, 0.0F}, {}, 0.0F);
    group->Dispose();

    EXPECT_FALSE(pieces[0]->IsCaptured());
    EXPECT_FALSE(pieces[1]->IsCaptured());
    ASSERT_EQ(board.BackOnBoard.size(), 3U);
    for (int x = 0; x < 3; ++x) {
        auto view = ViewAt(x, 2);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->Parent, nullptr) << x;
        EXPECT_EQ(view->Position(), board.GetPos(2, x)) << x;
        EXPECT_NE(std::find(board.BackOnBoard.begin(), board.BackOnBoard.end(), view.get()), board.BackOnBoard.end()) << x;
    }

    // Ending twice (the destructor ends it too) hands nothing back again.
    group->Dispose();
    group.reset();
    EXPECT_EQ(board.BackOnBoard.size(), 3U);
}

TEST_F(DraggableCellGroupFixture, APieceThatLeftTheBlockDuringTheHoldStaysBehind) {
    Draw({". . . 5", ". 3=4=5", ". . . ."});
    // Held at the 3, the far 5 is not pinned by the hold; its cell holds the
    // grown piece after it merged with the 5 above, and it is no longer linked.
    auto group = DraggableCellGroup::Create(gameField, *config, board, board.Views[At(1, 1)]);
    ASSERT_NE(gameField.MoveAtom(At(3, 0), At(3, 1), MoveType::Merge), nullptr);
    EXPECT_EQ(BoardRows(field)[1], ". 3=4 6");

    ASSERT_TRUE(group->CanPlace(At(0, 1)));
    EXPECT_FALSE(group->PlaceGroup(At(1, 1), At(0, 1)));
    EXPECT_EQ(BoardRows(field)[1], "3=4 . 6");
}
