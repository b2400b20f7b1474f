/*
 * Checks the field area in its two roles: the geometry that maps cells to world points and back,
 * and the table that holds the view standing on each cell. MakeArea instantiates the template and
 * lays it out, Draw fills the model and spawns the views, and the tests then swap, remove or
 * dispose of them. Views are often watched through weak pointers, so that the test does not itself
 * keep alive what it expects to disappear. The last test plays a whole game instead and compares
 * its pixels frame by frame.
 */
#include "game/view/FieldAreaView.h"

#include "engine/render/SpriteRenderer.h"
#include "game/messages/PlayAudioClipMessage.h"
#include "game/view/Board.h"
#include "game/view/CellView.h"
#include "tests/game/audio/SceneBus.h"
#include "tests/game/model/BoardText.h"
#include "tests/game/view/BoardScene.h"
#include "tests/game/view/GameViewHoldWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Tessera::Tests {
namespace {

using Model::Field::CellCoords;
using View::FieldAreaView;

constexpr const char* EmptyFieldRow = ". . . . . . . .";

class FieldAreaViewTest : public ::testing::Test {
protected:
    // Starts no more than the scene; each test makes its own area, since the scale, and whether it
    // is laid out at all, is part of what is tested.
    void SetUp() override { ASSERT_TRUE(board.isStarted) << "the headless platform did not start (its reason is on the log)"; }

    // A field area laid out at the given scale (the template's own when none).
    FieldAreaView& MakeArea(std::optional<float> scale = std::nullopt) {
        Engine::GameObject* object = board.templates.Instantiate(View::FieldAreaViewTemplate, *board.scene);
        EXPECT_NE(object, nullptr);
        auto* area = object->GetComponent<FieldAreaView>();
        if (scale) {
            // The scale goes on before SpawnBackground lays the cells out. At scale 0.5 the
            // distance between neighbouring cells is expected to be 0.5 as well.
            object->GetTransform().SetLocalScale({*scale, *scale});
        }
        area->Setup(*board.gamePlayManager);
        // The point given is the centre of the board, so at unit scale the ten rows reach 4.5
        // above and below y 1.15.
        area->SpawnBackground({0.0F, 1.15F, 0.0F}, 1.0F, 1.0F);
        return *area;
    }

    void Draw(FieldAreaView& area, const std::vector<std::string>& bottomRows) {
        // Fills up with empty rows from the top, so the rows given end at the bottom of the board.
        // There must be no more of them than the board has rows.
        std::vector<std::string> rows(BoardScene::Rows - bottomRows.size(), EmptyFieldRow);
        rows.insert(rows.end(), bottomRows.begin(), bottomRows.end());
        pieces = DrawBoard(board.field, rows);
        board.SpawnViews(area);
    }

    // Column first, then row, as in CellCoords; GetPos takes them the other way round.
    int Index(int x, int y) const { return board.grid.GetIndex(x, y); }

    BoardScene board;
    Model::Field::CellList pieces;
};

TEST_F(FieldAreaViewTest, AUnitBoardIsCentredWithItsTopRowAboveTheOffset) {
    FieldAreaView& area = MakeArea(1.0F);
    // Eight columns span -3.5 .. 3.5; ten rows put row 0 at 1.15 + 4.5.
    struct Case {
        int Row;
        int Col;
        float X;
        float Y;
    };
    // Each expected point is x = col - 3.5 and y = 5.65 - row, so row 4, column 3 gives -0.5 and
    // 1.65. Row 10 is one below the board and still gets a point, -4.35: positions are not clamped
    // to the grid.
    for (const Case& c : {Case{0, 0, -3.5F, 5.65F}, Case{0, 7, 3.5F, 5.65F}, Case{9, 0, -3.5F, -3.35F}, Case{9, 7, 3.5F, -3.35F},
                          Case{4, 3, -0.5F, 1.65F}, Case{10, 2, -1.5F, -4.35F}}) {
        const Engine::Vector3 at = area.GetPos(c.Row, c.Col);
        EXPECT_NEAR(at.X, c.X, 1e-5F) << "row " << c.Row << " col " << c.Col;
        EXPECT_NEAR(at.Y, c.Y, 1e-5F) << "row " << c.Row << " col " << c.Col;
        EXPECT_EQ(at.Z, 0.0F);
    }
}

TEST_F(FieldAreaViewTest, EveryCellCentreMapsBackToItsCellAtAnyScale) {
    // Each pass goes over the whole board, so an error that grows with the distance from the
    // centre is caught at the corners.
    for (const float scale : {1.0F, View::FieldAreaScale, 0.5F, 1.7F}) {
        FieldAreaView& area = MakeArea(scale);
        EXPECT_NEAR(area.SpaceX(), scale, 1e-6F);
        EXPECT_NEAR(area.SpaceY(), scale, 1e-6F);
        for (int row = 0; row < BoardScene::Rows; ++row) {
            for (int col = 0; col < BoardScene::Columns; ++col) {
                EXPECT_EQ(area.GetIndicesFromPosition(area.GetPos(row, col)), (CellCoords{col, row})) << "scale " << scale;
            }
        }
        // Takes this pass's board away before the next one is laid out in the same scene.
        area.Dispose();
    }
}

TEST_F(FieldAreaViewTest, HalfWayPointsGoToTheLeftOrUpperCell) {
    FieldAreaView& area = MakeArea(1.0F);
    // Column 0 is at x -3.5, column 1 at -2.5; row 0 at y 5.65, row 1 at 4.65.
    struct Case {
        float X;
        float Y;
        CellCoords Expected;
        const char* What;
    };
    // The point is turned into a fractional column and row, and an exact half goes to the smaller
    // number. For x 3.0 and y -2.85 that is column 6.5 and row 8.5, so {6, 8}. Points outside are
    // not clamped: x 4.1 is column 7.6 and answers 8, which the caller has to check against the
    // grid.
    const Case cases[] = {
        {-3.0F, 5.65F, {0, 0}, "half-way between columns 0 and 1"},
        {-2.99F, 5.65F, {1, 0}, "just past half-way"},
        {-3.5F, 5.15F, {0, 0}, "half-way between rows 0 and 1"},
        {-3.5F, 5.14F, {0, 1}, "just below half-way"},
        {-3.0F, 5.15F, {0, 0}, "half-way both ways"},
        {0.0F, 1.15F, {3, 4}, "the board's centre, half-way in both"},
        {3.0F, -2.85F, {6, 8}, "half-way to the last column and half-way between the two bottom rows"},
        {-4.2F, 5.65F, {-1, 0}, "left of the board"},
        {4.1F, 5.65F, {8, 0}, "right of the board"},
        {0.6F, 6.3F, {4, -1}, "above the board"},
        {0.4F, -4.0F, {4, 10}, "below the board"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(area.GetIndicesFromPosition({c.X, c.Y, 0.0F}), c.Expected) << c.What;
    }
}

TEST_F(FieldAreaViewTest, APointFarOffOrBeforeLayoutIsNoCell) {
    Engine::GameObject* object = board.templates.Instantiate(View::FieldAreaViewTemplate, *board.scene);
    auto* area = object->GetComponent<FieldAreaView>();
    area->Setup(*board.gamePlayManager);
    // With no cells laid out there is no spacing to divide by, so the answer is the fixed pair
    // {-1, -1}.
    EXPECT_EQ(area->GetIndicesFromPosition({0.0F, 0.0F, 0.0F}), (CellCoords{-1, -1})) << "not laid out yet";

    area->SpawnBackground({0.0F, 1.15F, 0.0F}, 1.0F, 1.0F);
    // So many cells do not fit in an int, and converting such a float directly is undefined in
    // C++. Which indices come back is left open as long as the grid rejects them.
    const CellCoords far = area->GetIndicesFromPosition({1e30F, -1e30F, 0.0F});
    EXPECT_FALSE(board.grid.IsValidIndices(far.X, far.Y));
    // NaN compares false with everything, so a plain range check can let it through; the column
    // must come out as -1.
    const CellCoords nowhere = area->GetIndicesFromPosition({std::nanf(""), 0.0F, 0.0F});
    EXPECT_EQ(nowhere.X, -1);
}

TEST_F(FieldAreaViewTest, TilesAreNamedByCellAndAlternateLikeACheckerboard) {
    FieldAreaView& area = MakeArea();
    const auto light = board.presentation->Sprites().Load("Sprites/Board/CellLight");
    const auto dark = board.presentation->Sprites().Load("Sprites/Board/CellDark");
    // The colour follows the parity of x + y: 7 + 9 is even and gives a light tile, 6 + 9 is odd
    // and gives a dark one.
    for (const CellCoords cell : {CellCoords{0, 0}, CellCoords{1, 0}, CellCoords{0, 1}, CellCoords{7, 9}, CellCoords{6, 9}}) {
        const int index = Index(cell.X, cell.Y);
        View::Board* tile = area.GetBoard(index);
        ASSERT_NE(tile, nullptr) << index;
        EXPECT_EQ(tile->GetGameObject().Name(),
                  "Board_" + std::to_string(cell.X) + "_" + std::to_string(cell.Y) + "_" + std::to_string(index));
        const Engine::Vector3 at = tile->GetTransform().Position();
        EXPECT_EQ(area.GetIndicesFromPosition(at), cell);
        const auto* picture = tile->GetGameObject().GetComponentInChildren<Engine::SpriteRenderer>(true);
        EXPECT_EQ(picture->GetSprite(), (cell.X + cell.Y) % 2 == 0 ? light : dark) << index;
    }
}

// Ties the view to its piece and its place together: the index, sprite and right link mark come
// from the piece, and the position maps back to the cell it was spawned for.
TEST_F(FieldAreaViewTest, ASpawnedViewStandsOnItsCellShowingItsPiece) {
    FieldAreaView& area = MakeArea();
    Draw(area, {". 3=4 . . . . ."});
    const auto view = std::dynamic_pointer_cast<View::CellView>(area.GetCell(Index(1, 9)));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Index(), Index(1, 9));
    EXPECT_EQ(view->ShownSprite(), board.presentation->Sprites().Load("Sprites/Pieces/Piece_3"));
    EXPECT_TRUE(view->IsLinkShown(1));
    EXPECT_EQ(area.GetIndicesFromPosition(view->Position()), (CellCoords{1, 9}));
    EXPECT_EQ(view->GetGameObject().Parent(), area.ParentForCells());
    EXPECT_TRUE(view->GetGameObject().IsActiveInHierarchy());
}

// The table of views and the pieces' own indices are separate records. GetCell reads the table by
// slot, while FindCell goes by the index of the view's piece, so the two can disagree after a
// swap.
TEST_F(FieldAreaViewTest, TheTableOfViewsMovesWithSwapsAndRemovals) {
    FieldAreaView& area = MakeArea();
    Draw(area, {"1 2 . 4 . . . .", "5 6 7 8 . . . ."});
    const auto one = area.GetCell(Index(0, 8));
    const auto two = area.GetCell(Index(1, 8));
    ASSERT_TRUE(one && two);

    EXPECT_EQ(area.SwapCells(Index(0, 8), Index(0, 8)), one) << "a swap with itself answers the view";
    EXPECT_EQ(area.GetCell(Index(0, 8)), one);

    // The other slot is empty, so the swap works as a move: the view lands in column 2 and column
    // 0 is left with nothing. The answer is the view that stood at the first index.
    EXPECT_EQ(area.SwapCells(Index(0, 8), Index(2, 8)), one);
    EXPECT_EQ(area.GetCell(Index(0, 8)), nullptr);
    EXPECT_EQ(area.GetCell(Index(2, 8)), one);
    // The piece has not moved on the grid: the view is still found by its piece's index.
    EXPECT_EQ(area.FindCell(Index(0, 8)), one);

    // Columns 4 and 5 are empty on this row, so four indices give two views, in the order they
    // were asked for. The views returned are no longer in the table.
    const auto removed = area.RemoveBottomLines({Index(0, 9), Index(4, 9), Index(1, 9), Index(5, 9)});
    ASSERT_EQ(removed.size(), 2U) << "empty cells give nothing";
    EXPECT_EQ(removed[0]->Index(), Index(0, 9));
    EXPECT_EQ(removed[1]->Index(), Index(1, 9));
    EXPECT_EQ(area.GetCell(Index(0, 9)), nullptr);

    area.RemoveCell(Index(1, 8));
    EXPECT_EQ(area.GetCell(Index(1, 8)), nullptr);
    EXPECT_EQ(area.FindCell(Index(1, 8)), nullptr);
    EXPECT_NE(two, nullptr) << "removing from the table leaves the view itself alone";
}

TEST_F(FieldAreaViewTest, IndicesOutsideTheBoardAreAnsweredWithNothing) {
    FieldAreaView& area = MakeArea();
    Draw(area, {"1 . . . . . . ."});
    const int count = BoardScene::Rows * BoardScene::Columns;
    // The valid indices run from 0 to count - 1, so -1 and count are the nearest ones outside on
    // either side. RemoveCell has no answer to check; it just has to leave things as they are.
    for (const int index : {-1, count, count + 100}) {
        EXPECT_EQ(area.GetCell(index), nullptr) << index;
        EXPECT_EQ(area.SwapCells(index, 0), nullptr) << index;
        area.RemoveCell(index);
    }
    EXPECT_EQ(area.SwapCells(Index(0, 9), -1), area.GetCell(Index(0, 9))) << "a swap with no cell changes nothing";
    EXPECT_TRUE(area.RemoveBottomLines({-5, count}).empty());
}

TEST_F(FieldAreaViewTest, CleanUpDestroysEveryViewAndEmptiesTheTable) {
    FieldAreaView& area = MakeArea();
    Draw(area, {"1 2 3 . . . . ."});
    // A weak pointer, because a shared one held here would keep the view alive and the last check
    // could not pass.
    std::weak_ptr<View::ICellView> first = area.GetCell(Index(0, 9));
    area.CleanUp();
    // Destruction is judged after a frame has run, not straight after the call.
    board.Frame();
    for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(area.GetCell(Index(x, 9)), nullptr);
    }
    EXPECT_TRUE(first.expired());
}

TEST_F(FieldAreaViewTest, RemovedRowsPlayTheirEffectThenGo) {
    FieldAreaView& area = MakeArea();
    Draw(area, {"1 2 3 . . . . ."});
    // The bus has to be on the scene, and the listener subscribed, before the effect starts,
    // because the sounds are sent during the call itself.
    SceneBus game(*board.scene);
    std::vector<std::string> sounds;
    auto listening = game.Bus().Receive<Messages::PlayAudioClipMessage>(
        [&](const Messages::PlayAudioClipMessage& message) { sounds.push_back(message.Config() ? message.Config()->Name() : "none"); });

    auto views = area.RemoveBottomLines({Index(0, 9), Index(1, 9), Index(2, 9)});
    std::vector<std::weak_ptr<View::ICellView>> watched(views.begin(), views.end());
    area.EffectRemoveBottomLines(views);
    // Lets go of the test's own shared pointers. From here on the views live only as long as the
    // effect and the scene need them, which is what the weak pointers watch.
    views.clear();

    EXPECT_EQ(sounds, (std::vector<std::string>{"DeleteRowClipConfig", "ConfettiClipConfig"}));
    ASSERT_NE(area.DeleteSFXRoot(), nullptr);
    EXPECT_TRUE(area.DeleteSFXRoot()->IsActiveSelf());
    // At 0.2 seconds the removal is still playing and the views must exist; at 0.55 it is over and
    // they must be gone.
    board.Run(0.2);
    for (const auto& view : watched) {
        EXPECT_FALSE(view.expired()) << "still vanishing";
    }
    board.Run(0.35);
    for (const auto& view : watched) {
        EXPECT_TRUE(view.expired());
    }
}

TEST_F(FieldAreaViewTest, TheRowBurstHidesAfterOneAndAHalfRealSecondsWhateverTheTimeScale) {
    // At scale 0 the game's time stands still and at 3 it runs three times as fast, so a hide
    // counted in scaled time would come never or after half a second.
    for (const double timeScale : {1.0, 0.0, 3.0}) {
        FieldAreaView& area = MakeArea();
        board.scene->GetMutableTime().SetTimeScale(timeScale);
        // No views are passed: the burst belongs to the area and plays without any piece to
        // remove.
        area.EffectRemoveBottomLines({});
        Engine::GameObject* burst = area.DeleteSFXRoot();
        ASSERT_NE(burst, nullptr);
        EXPECT_TRUE(burst->IsActiveSelf()) << "time scale " << timeScale;
        // The checks at 1.4 and 1.6 seconds stand on either side of the expected 1.5.
        board.Run(1.4);
        EXPECT_TRUE(burst->IsActiveSelf()) << "time scale " << timeScale;
        board.Run(0.2);
        EXPECT_FALSE(burst->IsActiveSelf()) << "time scale " << timeScale;
        area.Dispose();
        board.Frame();
    }
}

TEST_F(FieldAreaViewTest, ASecondRemovalKeepsTheBurstItsFullTime) {
    FieldAreaView& area = MakeArea();
    area.EffectRemoveBottomLines({});
    // The first hide would be due at 1.5 seconds. The second removal at 1.0 moves it to 2.5, so
    // the burst is still on at 2.0 and off at 2.6.
    board.Run(1.0);
    area.EffectRemoveBottomLines({});
    board.Run(1.0);
    EXPECT_TRUE(area.DeleteSFXRoot()->IsActiveSelf()) << "the first hide was called off";
    board.Run(0.6);
    EXPECT_FALSE(area.DeleteSFXRoot()->IsActiveSelf());
}

TEST_F(FieldAreaViewTest, DisposeTakesTheWholeBoardAway) {
    FieldAreaView& area = MakeArea();
    Draw(area, {"1 2 . . . . . ."});
    std::weak_ptr<View::ICellView> view = area.GetCell(Index(0, 9));
    // A handle does not own its object and turns false once the object is destroyed, so it can be
    // tested after the area reference has gone bad.
    const Engine::Handle<Engine::GameObject> root = area.GetGameObject().GetHandle();
    area.Dispose();
    board.Frame();
    EXPECT_FALSE(root);
    EXPECT_TRUE(view.expired());
}

TEST_F(FieldAreaViewTest, WithReducedMotionARemovedRowSoundsButShowsNoConfetti) {
    FieldAreaView& area = MakeArea();
    area.SetReducedMotion(true);
    Draw(area, {"1 2 3 . . . . ."});
    auto views = area.RemoveBottomLines({Index(0, 9), Index(1, 9), Index(2, 9)});
    std::vector<std::weak_ptr<View::ICellView>> watched(views.begin(), views.end());
    area.EffectRemoveBottomLines(views);
    views.clear();
    ASSERT_NE(area.DeleteSFXRoot(), nullptr);
    // The burst object still exists with reduced motion but is not switched on. The pieces' own
    // removal goes on as usual, and their views are gone within 0.6 seconds.
    EXPECT_FALSE(area.DeleteSFXRoot()->IsActiveSelf());
    board.Run(0.6);
    for (const auto& view : watched) {
        EXPECT_TRUE(view.expired()) << "the pieces still leave";
    }
}

// A new line slides in from below the board; only what is over the board
// shows: the booster buttons under it are drawn as they were all the while.
TEST(FieldAreaViewInGame, ALineRisingIntoTheBoardLeavesTheBoosterButtonsUntouched) {
    GameViewHoldWorld game(12);
    ASSERT_TRUE(game.world.IsStarted());
    ASSERT_NE(game.View(), nullptr);
    game.world.Seconds(3.0);  // the opening's effects are over
    std::vector<PixelBox> buttons;
    for (const char* booster : {"Tool_Froze", "Tool_Remove3Line"}) {
        Engine::GameObject* use = game.world.Get(booster).FindChild("ButtonUse");
        ASSERT_NE(use, nullptr) << booster;
        buttons.push_back(game.world.Box(*use));
    }
    // Half a cell below the centre of the bottom row. The cell size is taken from the distance
    // between columns 0 and 1, since the cells are square.
    const float boardBottom = game.CellOnScreen(0, game.Rows() - 1).Y - (game.CellOnScreen(1, 0).X - game.CellOnScreen(0, 0).X) / 2.0F;
    ASSERT_GT(boardBottom, buttons.front().Top) << "the buttons are under the board, where a new line comes from";
    const int height = game.world.GetScreen().Height();
    // The reference picture, taken once the opening has settled; anything still moving over the
    // buttons would count as a change later.
    const Engine::PixelImage before = game.world.Pixels();
    const int spawns = game.Spawns();

    ASSERT_NE(game.Stage(), nullptr);
    SpawnNow(*game.Stage());
    // Compares each frame of the rise and not just the last, because a line drawn over the buttons
    // would cover them only while it is on its way up.
    for (int frame = 0; frame < 30; ++frame) {
        game.world.Frame();
        const Engine::PixelImage during = game.world.Pixels();
        int changed = 0;
        for (const PixelBox& box : buttons) {
            // Box edges are measured upward from the bottom of the screen and image rows downward
            // from the top, so they are flipped. With a height of 1000, a box from 200 up to 300
            // covers rows 700 to 799.
            for (int y = height - static_cast<int>(box.Top); y < height - static_cast<int>(box.Bottom); ++y) {
                for (int x = static_cast<int>(box.Left); x < static_cast<int>(box.Right); ++x) {
                    changed += during.At(x, y) != before.At(x, y) ? 1 : 0;
                }
            }
        }
        EXPECT_EQ(changed, 0) << "frame " << frame << " of the rise: the line is drawn over the booster buttons";
        // Keeps a picture of the first bad frame and stops, so one fault is not reported again for
        // the frames after it.
        if (changed > 0) {
            game.world.Screenshot("line_over_the_buttons.png");
            break;
        }
    }
    // Without this the test would also pass if no line had come at all, since the buttons would
    // then be unchanged anyway.
    EXPECT_GT(game.Spawns(), spawns) << "a line came";
}

}  // namespace
}  // namespace Tessera::Tests
