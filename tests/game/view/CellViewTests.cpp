/*
 * Drives cell views on a headless board with pushed pointer input and stepped frames, then checks
 * the events, sprites, link marks, glides and effects that come out. The fixture starts a scene
 * and makes its field area; Draw must come next, since it fills the model field and spawns the
 * views that ViewAt looks up. Listen records drag events in vectors that belong to the fixture,
 * and its press handler also captures the piece, which is what lets drag steps follow. Input is
 * judged after a frame has run, while timed effects are sampled at moments on either side of their
 * expected end.
 */
#include "game/view/CellView.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/view/PiecePalette.h"
#include "tests/game/model/BoardText.h"
#include "tests/game/view/BoardScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Tessera::Tests {
namespace {

using View::CellView;
using View::DragDirection;

constexpr const char* EmptyRow = ". . . . . . . .";

class CellViewTest : public ::testing::Test {
protected:
    // A fatal failure here keeps gtest from running the test body, so no test goes on to use area
    // while it is still null.
    void SetUp() override {
        ASSERT_TRUE(board.isStarted) << "the headless platform did not start (its reason is on the log)";
        area = board.MakeFieldArea();
        ASSERT_NE(area, nullptr);
    }

    // Draws the bottom rows of the board (the rest empty) and gives every piece a view.
    void Draw(const std::vector<std::string>& bottomRows) {
        // Pads from the top, so the last text row always lands on the bottom row: one row given
        // means nine empty ones above it and pieces at y 9. No more than Rows may be passed,
        // because the subtraction is unsigned and would wrap.
        std::vector<std::string> rows(BoardScene::Rows - bottomRows.size(), EmptyRow);
        rows.insert(rows.end(), bottomRows.begin(), bottomRows.end());
        pieces = DrawBoard(board.field, rows);
        board.SpawnViews(*area);
    }

    // Must be asked for a cell that holds a view, because the result is dereferenced whatever the
    // check finds. The local shared pointer is dropped on return, so the reference is good only
    // while something else keeps the view alive.
    CellView& ViewAt(int x, int y) {
        auto view = std::dynamic_pointer_cast<CellView>(area->GetCell(board.grid.GetIndex(x, y)));
        EXPECT_NE(view, nullptr) << "no view at " << x << " " << y;
        return *view;
    }

    // Records the drag events; a press captures the piece, as the game view's capture would.
    void Listen(CellView& view, bool capturesOnPress = true) {
        // The flag is captured by value because the handler runs long after Listen has returned.
        // The view raises drag steps just while its piece is captured, so passing false leaves the
        // press and the release as the recorded events.
        subscriptions.push_back(view.BeginDrag().Subscribe([this, capturesOnPress](View::ICellView& cell, Engine::Vector3 position) {
            begins.push_back(position);
            if (capturesOnPress) {
                cell.SetIsCaptured(true);
            }
        }));
        // Keeps the direction and drops the position: the steps are judged by the grid direction
        // they were turned into.
        subscriptions.push_back(
            view.Drag().Subscribe([this](View::ICellView&, Engine::Vector3, DragDirection direction) { drags.push_back(direction); }));
        subscriptions.push_back(view.EndDrag().Subscribe([this](View::ICellView&, Engine::Vector3 position) { ends.push_back(position); }));
    }

    // Sprites are compared by pointer, so the checks rely on the store answering the same object
    // each time one path is loaded.
    std::shared_ptr<Engine::Sprite> PieceSprite(int value) {
        return board.presentation->Sprites().Load("Sprites/Pieces/Piece_" + std::to_string(value));
    }

    // Declared first and so destroyed last, after the subscriptions and the piece list that were
    // made from it.
    BoardScene board;
    // Not owned: the area belongs to the scene inside board.
    View::FieldAreaView* area = nullptr;
    Model::Field::CellList pieces;
    std::vector<Engine::Subscription> subscriptions;
    std::vector<Engine::Vector3> begins;
    std::vector<DragDirection> drags;
    std::vector<Engine::Vector3> ends;
};

// Compares X and Y and leaves Z out. A caller that expects no movement at all passes a much
// tighter tolerance than the default.
void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected, float tolerance = 0.02F) {
    EXPECT_NEAR(actual.X, expected.X, tolerance);
    EXPECT_NEAR(actual.Y, expected.Y, tolerance);
}

// Follows one gesture from press to release with a frame after each stage. The piece becomes
// captured during the press frame, and that frame must still raise no drag step of its own.
TEST_F(CellViewTest, PressDragAndReleaseOnTheViewBecomeItsThreeEvents) {
    Draw({". . 5 . . . . ."});
    CellView& view = ViewAt(2, 9);
    Listen(view);
    const Engine::Vector3 start = view.Position();

    board.Press(start);
    board.Frame();
    ASSERT_EQ(begins.size(), 1U);
    ExpectNear(begins[0], start);
    EXPECT_TRUE(drags.empty()) << "the press frame is no drag step";

    // Each step is measured from the previous one, in world units.
    struct Step {
        Engine::Vector2 Delta;
        DragDirection Expected;
    };
    // The table brackets what counts as movement on one axis: 0.04 and 0.05 of a unit do not, 0.4
    // does. World Y grows upward while row numbers grow downward, so a step of +0.5 in Y is
    // expected as -1.
    const Step steps[] = {
        {{0.5F, 0.0F}, {1, 0}},     // right
        {{-0.5F, 0.0F}, {-1, 0}},   // left
        {{0.0F, 0.5F}, {0, -1}},    // up the screen: toward row 0
        {{0.0F, -0.5F}, {0, 1}},    // down
        {{0.5F, 0.05F}, {1, 0}},    // nearly horizontal: the small part is no movement
        {{-0.04F, -0.5F}, {0, 1}},  // nearly vertical
        {{0.4F, 0.4F}, {1, -1}},    // diagonal
        {{0.0F, 0.0F}, {0, 0}},     // held still: still a drag step
    };
    Engine::Vector3 at = start;
    for (const Step& step : steps) {
        // Emptied before each step so that the size check counts the events of this one frame.
        drags.clear();
        // The position adds up over the steps. After the right and left steps it is back at start,
        // yet the left step must still read {-1, 0}; measured from the press point it would read
        // as no movement.
        at = at + Engine::Vector3{step.Delta.X, step.Delta.Y, 0.0F};
        board.MoveTo(at);
        board.Frame();
        ASSERT_EQ(drags.size(), 1U) << "step " << step.Delta.X << " " << step.Delta.Y;
        EXPECT_EQ(drags[0], step.Expected) << "step " << step.Delta.X << " " << step.Delta.Y;
    }

    // The release goes to the pressed view wherever the pointer is.
    const Engine::Vector3 far{3.0F, -5.0F, 0.0F};
    // The move and the release fall in the same frame, well away from the cell, and the end event
    // must carry the release point, not the view's position.
    board.MoveTo(far);
    board.Release(far);
    board.Frame();
    ASSERT_EQ(ends.size(), 1U);
    ExpectNear(ends[0], far);
}

// The press and the release are reported once each whether or not the piece is captured; capture
// decides only about the steps between them. The second frame without movement matters too, since
// a captured piece raises a step even when held still.
TEST_F(CellViewTest, HoldingAPieceThatIsNotCapturedRaisesNoDragSteps) {
    Draw({". . 5 . . . . ."});
    CellView& view = ViewAt(2, 9);
    Listen(view, false);

    board.Press(view.Position());
    board.Frame();
    board.MoveTo(view.Position() + Engine::Vector3{1.0F, 0.0F, 0.0F});
    board.Frame();
    board.Frame();
    board.Release(view.Position());
    board.Frame();

    EXPECT_EQ(begins.size(), 1U);
    EXPECT_TRUE(drags.empty());
    EXPECT_EQ(ends.size(), 1U);
}

// The two views stand side by side and are counted separately, so a press delivered to both, or to
// the wrong neighbour, shows up in one of the checks.
TEST_F(CellViewTest, APressOnAnotherPieceReachesOnlyThatPiece) {
    Draw({". . 5 6 . . . ."});
    CellView& five = ViewAt(2, 9);
    CellView& six = ViewAt(3, 9);
    Listen(five);
    int sixPresses = 0;
    subscriptions.push_back(six.BeginDrag().Subscribe([&](View::ICellView&, Engine::Vector3) { ++sixPresses; }));

    board.Press(six.Position());
    board.Frame();

    EXPECT_TRUE(begins.empty());
    EXPECT_EQ(sixPresses, 1);
}

TEST_F(CellViewTest, AValueWithoutASpriteKeepsTheSpriteShown) {
    Draw({". . 5 . . . . ."});
    CellView& view = ViewAt(2, 9);
    ASSERT_EQ(view.ShownSprite(), PieceSprite(5));

    // Moving to 7 first tells two behaviours apart: a value with no sprite must keep the last one
    // shown, not fall back to the 5 of the piece itself.
    view.SetValue(7);
    EXPECT_EQ(view.ShownSprite(), PieceSprite(7));
    // 0 and 41 sit right at the edges: 40 below still has a sprite of its own, and the others lie
    // further out on either side.
    for (const int value : {0, -1, 41, 1000}) {
        view.SetValue(value);
        EXPECT_EQ(view.ShownSprite(), PieceSprite(7)) << "value " << value;
    }
    view.SetValue(40);
    EXPECT_EQ(view.ShownSprite(), PieceSprite(40));
}

TEST_F(CellViewTest, LinkMarksFollowThePieceLinks) {
    // An equals sign links two neighbours, so 3, 4 and 5 form one block in columns 1 to 3 and the
    // 6 in column 5 stands alone. Side 0 is the left mark and side 1 the right one.
    Draw({". 3=4=5 . 6 . ."});
    struct Expected {
        int X;
        bool Left;
        bool Right;
    };
    for (const Expected& expected :
         {Expected{1, false, true}, Expected{2, true, true}, Expected{3, true, false}, Expected{5, false, false}}) {
        CellView& view = ViewAt(expected.X, 9);
        EXPECT_EQ(view.IsLinkShown(0), expected.Left) << "column " << expected.X;
        EXPECT_EQ(view.IsLinkShown(1), expected.Right) << "column " << expected.X;
    }

    // The middle piece loses its right neighbour: its marks are refreshed on request.
    const auto middle = board.field.GetCell(board.grid.GetIndex(2, 9));
    const auto right = board.field.GetCell(board.grid.GetIndex(3, 9));
    // A link is held by both of its pieces, so it is cleared on both: the right side of the 4 and
    // the left side of the 5. The marks are then read again by SetLinked on the middle view.
    middle->AddLink(nullptr, 1);
    right->AddLink(nullptr, 0);
    ViewAt(2, 9).SetLinked();
    EXPECT_TRUE(ViewAt(2, 9).IsLinkShown(0));
    EXPECT_FALSE(ViewAt(2, 9).IsLinkShown(1));
}

// Method runs its callback once no glide is in flight. MovingCounter is the number of glides still
// going, and the wait ends when it falls to zero, not when the first glide arrives.
TEST_F(CellViewTest, WaitingForGlidesRunsAtOnceWhenNoneIsInFlightAndAfterTheLastOneOtherwise) {
    Draw({". . 5 . . . . ."});
    CellView& view = ViewAt(2, 9);
    int waited = 0;
    view.Method([&] { ++waited; });
    EXPECT_EQ(waited, 1) << "no glide in flight: the callback runs before Method returns";

    std::vector<std::string> completed;
    // GetPos takes the row first and the column second, the other way round from GetIndex. These
    // two targets are on row 8, in columns 2 and 4.
    const Engine::Vector3 first = area->GetPos(8, 2);
    const Engine::Vector3 second = area->GetPos(8, 4);
    view.Move(first, 0.1F, [&] { completed.push_back("first"); });
    view.Move(second, 0.3F, [&] { completed.push_back("second"); });
    EXPECT_EQ(view.MovingCounter(), 2) << "glides overlap";
    view.Method([&] { ++waited; });
    EXPECT_EQ(waited, 1);

    // At 0.2 seconds the 0.1 second glide is over and the 0.3 second one is not, so the counter is
    // 1 and the waiter must still be held back.
    board.Run(0.2);
    EXPECT_EQ(completed, std::vector<std::string>{"first"});
    EXPECT_EQ(view.MovingCounter(), 1);
    EXPECT_EQ(waited, 1);

    // Now at 0.45 seconds, past both glides. The view ends at the target of the glide that
    // finished last.
    board.Run(0.25);
    EXPECT_EQ(completed, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(view.MovingCounter(), 0);
    EXPECT_EQ(waited, 2);
    ExpectNear(view.Position(), second);
}

TEST_F(CellViewTest, AHiddenViewDoesNotWaitForItsGlides) {
    Draw({". . 5 . . . . ."});
    CellView& view = ViewAt(2, 9);
    int waited = 0;
    // The glide takes half a second and no frame is run in this test, so it is hiding the view
    // that ends the wait and not an arrival. The glide is given an empty callback, which Move has
    // to accept.
    view.Move(area->GetPos(8, 2), 0.5F, {});
    view.Method([&] { ++waited; });
    ASSERT_EQ(waited, 0);

    // Hidden while someone waits: a hidden view gets no frames, so the wait ends now.
    view.SetVisible(false);
    EXPECT_EQ(waited, 1);
    EXPECT_EQ(view.MovingCounter(), 0);

    view.Method([&] { ++waited; });
    EXPECT_EQ(waited, 2) << "asked while hidden: at once";
}

TEST_F(CellViewTest, AGlideCutShortStillEndsTheWait) {
    Draw({". . 5 . . . . ."});
    CellView& view = ViewAt(2, 9);
    int waited = 0;
    bool completed = false;
    view.Move(area->GetPos(8, 2), 0.5F, [&] { completed = true; });
    view.Method([&] { ++waited; });

    // Stopping a glide must still take it off the counter even though its own callback is skipped;
    // otherwise whoever waits through Method would never be called.
    view.KillTweens();
    board.Frame();

    EXPECT_FALSE(completed) << "a stopped glide does not report arriving";
    EXPECT_EQ(view.MovingCounter(), 0);
    EXPECT_EQ(waited, 1);
}

// A press that no release of the player's will end is cancelled: the system
// takes the touch back, or the view goes (hidden or destroyed) while held.
enum class PressEnd { TouchCanceled, Hidden, Destroyed };

// Adds the parameter to the shared fixture, so one test body runs once for each way a press can
// end.
class CellViewCancelTest : public CellViewTest, public ::testing::WithParamInterface<PressEnd> {};

TEST_P(CellViewCancelTest, APressNoReleaseWillEndIsCancelledAndItsPieceLetGo) {
    Draw({". . 5 . . . . ."});
    CellView& view = ViewAt(2, 9);
    Listen(view);
    int cancels = 0;
    subscriptions.push_back(view.CancelDrag().Subscribe([&](View::ICellView&) { ++cancels; }));
    // Taken from the model before the press ends, so the capture flag can still be read after the
    // view has been destroyed.
    const auto piece = board.field.GetCell(board.grid.GetIndex(2, 9));
    Engine::Input& input = board.host.GetInput();
    const Engine::Vector2 at = board.ScreenOf(view.Position());
    // The finger is pushed by its id straight into the input, because the cancel and the later
    // lift have to name the same finger.
    input.PushFingerDown(7, at);
    board.Frame();
    ASSERT_TRUE(piece->IsCaptured());
    // The callback shares ownership of the counter, so it stays valid however long the view keeps
    // the callback.
    auto waited = std::make_shared<int>(0);
    // A one second glide cannot finish within the few frames run here, so a waiter called in the
    // destroyed case was let go by the destruction.
    view.Move(area->GetPos(8, 2), 1.0F, {});
    view.Method([waited] { ++*waited; });

    switch (GetParam()) {
    case PressEnd::TouchCanceled:
        // The cancel comes 40 pixels away from the press, a place that must not be reported as a
        // drop.
        input.PushFingerCancel(7, at + Engine::Vector2{40.0F, 0.0F});
        break;
    case PressEnd::Hidden:
        view.SetVisible(false);
        break;
    case PressEnd::Destroyed:
        view.Destroy();
        break;
    }
    board.Frame();
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(ends.empty()) << "no release: where the pointer was is no drop of the player's";
    // Nothing in the test clears the capture: Listen sets it on press and the cancel handler just
    // counts. For a destroyed view the flag must therefore fall through the view's own teardown.
    // The view reference is not used again after this point.
    if (GetParam() == PressEnd::Destroyed) {
        EXPECT_FALSE(piece->IsCaptured());
        EXPECT_EQ(*waited, 1) << "whoever waited for the view's glides is let go";
        EXPECT_EQ(area->GetCell(board.grid.GetIndex(2, 9)), nullptr);
    }

    // A finger lifted later ends nothing more.
    input.PushFingerUp(7, at);
    board.Frame();
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(ends.empty());
}

INSTANTIATE_TEST_SUITE_P(Ends, CellViewCancelTest, ::testing::Values(PressEnd::TouchCanceled, PressEnd::Hidden, PressEnd::Destroyed),
                         [](const ::testing::TestParamInfo<PressEnd>& end) {
                             // Turns the parameter into the last part of the test's name, so a
                             // failing case is reported by its word instead of a number.
                             switch (end.param) {
                             case PressEnd::TouchCanceled:
                                 return "TouchCanceled";
                             case PressEnd::Hidden:
                                 return "Hidden";
                             case PressEnd::Destroyed:
                                 return "Destroyed";
                             }
                             return "";
                         });

// The counterpart of the cancel test: with no press there is no drag to end, so destruction must
// stay silent on both events.
TEST_F(CellViewTest, DestroyingAViewThatIsNotCapturedRaisesNothing) {
    Draw({". . 5 . . . . ."});
    CellView& view = ViewAt(2, 9);
    Listen(view);
    int cancels = 0;
    subscriptions.push_back(view.CancelDrag().Subscribe([&](View::ICellView&) { ++cancels; }));
    view.Destroy();
    board.Frame();
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(cancels, 0);
}

// The two kinds of call differ once destruction has begun. A glide is refused and its callback
// dropped, while the effects skip their picture and still call back, so a caller that waits for an
// effect can carry on.
TEST_F(CellViewTest, AViewBeingDestroyedIgnoresMovesAndRunsEffectCallbacksAtOnce) {
    Draw({". . 5 . . . . ."});
    CellView& view = ViewAt(2, 9);
    const Engine::Vector3 before = view.Position();
    view.DebugDestroy();

    bool moved = false;
    view.Move(area->GetPos(0, 0), 0.1F, [&] { moved = true; });
    EXPECT_EQ(view.MovingCounter(), 0);
    int merged = 0;
    int removed = 0;
    view.EffectMerge([&] { ++merged; });
    view.RemoveEffect([&] { ++removed; });
    EXPECT_EQ(merged, 1);
    EXPECT_EQ(removed, 1);
    EXPECT_FALSE(view.IsFlashShown());

    // Three times the length of the refused glide, enough for it to have moved the view if it had
    // been started.
    board.Run(0.3);
    EXPECT_FALSE(moved);
    ExpectNear(view.Position(), before, 1e-6F);
}

TEST_F(CellViewTest, TheMergeEffectPopsFlashesAndBurstsInThePieceColour) {
    Draw({". . 6 . . . . ."});
    CellView& view = ViewAt(2, 9);
    Engine::GameObject* body = view.Body();
    ASSERT_NE(body, nullptr);
    // Read before the effect starts, because the pop enlarges the body within the EffectMerge call
    // itself.
    const Engine::Vector2 restingScale = body->GetTransform().LocalScale();
    ASSERT_FALSE(view.IsFlashShown());

    int done = 0;
    view.EffectMerge([&] { ++done; });
    EXPECT_TRUE(view.IsFlashShown());
    EXPECT_GT(body->GetTransform().LocalScale().X, restingScale.X * 1.3F) << "the pop starts large";
    std::vector<Engine::ParticleSystem*> systems;
    view.GetGameObject().GetComponentsInChildren<Engine::ParticleSystem>(systems);
    ASSERT_FALSE(systems.empty());
    EXPECT_GT(systems.front()->ParticleCount(), 0U);
    EXPECT_EQ(systems.front()->Main().StartColor, View::PiecePalette::ColorOf(6));

    // The effect has two lengths: by 0.4 seconds the body is back at its resting scale, but the
    // callback waits for the flash, which ends before 0.65 seconds.
    board.Run(0.4);
    EXPECT_EQ(done, 0) << "the flash is still fading";
    EXPECT_NEAR(body->GetTransform().LocalScale().X, restingScale.X, 1e-4F) << "the pop is over";

    board.Run(0.25);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(view.IsFlashShown());
}

TEST_F(CellViewTest, AMergeCutShortByTheNextStillHandsOnTheFirst) {
    Draw({". . 6 . . . . ."});
    CellView& view = ViewAt(2, 9);
    std::vector<std::string> done;
    view.EffectMerge([&] { done.push_back("first"); });
    board.Run(0.1);
    // Starting the second merge runs the first callback before the call returns, so both callers
    // are told, once each and in order.
    view.EffectMerge([&] { done.push_back("second"); });
    EXPECT_EQ(done, std::vector<std::string>{"first"});
    board.Run(0.7);
    EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));
}

TEST_F(CellViewTest, TheRemovalEffectSquashesSlidesAndFadesThePiece) {
    Draw({". . 6 . . . . ."});
    CellView& view = ViewAt(2, 9);
    Engine::GameObject* body = view.Body();
    int done = 0;
    view.RemoveEffect([&] { ++done; });

    // The squash is still running at 0.2 seconds and over by 0.45. The view stays in place
    // afterwards, which is why its body can still be read for the end state: no height, one unit
    // to the side, fully transparent.
    board.Run(0.2);
    EXPECT_EQ(done, 0);
    board.Run(0.25);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(body->GetTransform().LocalScale().Y, 0.0F, 1e-4F);
    EXPECT_NEAR(body->GetTransform().LocalPosition().X, 1.0F, 1e-4F);
    EXPECT_NEAR(body->GetComponent<Engine::SpriteRenderer>()->Alpha(), 0.0F, 1e-4F);
}

TEST_F(CellViewTest, AHeldBlockIsDrawnLargerAndAboveTheOtherPieces) {
    Draw({". 3=4 5 . 6 . ."});
    CellView& three = ViewAt(1, 9);
    CellView& four = ViewAt(2, 9);
    CellView& five = ViewAt(3, 9);
    Listen(three);
    const auto order = [](CellView& view) { return view.Body()->GetComponent<Engine::SpriteRenderer>()->SortingOrder(); };
    const float restingScale = three.Body()->GetTransform().LocalScale().X;

    board.Press(three.Position());
    board.Frame();
    // Gives the lift time to reach its full scale before it is measured.
    board.Run(0.15);
    EXPECT_TRUE(three.IsLifted());
    EXPECT_TRUE(four.IsLifted()) << "the linked neighbour travels with it";
    EXPECT_FALSE(five.IsLifted());
    EXPECT_GT(order(three), order(five));
    EXPECT_GT(order(four), order(five));
    EXPECT_NEAR(three.Body()->GetTransform().LocalScale().X, restingScale * CellView::LiftScale, 1e-4F);

    // A piece further along the block is carried by the held one, not linked to it.
    CellView& far = ViewAt(5, 9);
    // The 6 in column 5 has no link to the held block, so what lifts it here is being attached to
    // a lifted view. Handing it back to the area undoes that while the 3 is still held.
    far.AttachTo(three);
    board.Frame();
    EXPECT_TRUE(far.IsLifted());
    area->AddChildCell(far);
    board.Frame();
    EXPECT_FALSE(far.IsLifted()) << "back under the board";

    board.Release(three.Position());
    board.Frame();
    // Listen's end handler only records the release, so the capture is cleared by hand; the block
    // is set down after that.
    three.SetIsCaptured(false);
    board.Run(0.15);
    EXPECT_FALSE(three.IsLifted());
    EXPECT_EQ(order(three), order(five));
    EXPECT_NEAR(three.Body()->GetTransform().LocalScale().X, restingScale, 1e-4F);
}

TEST_F(CellViewTest, EveryViewIsNamedAfterItsCreationNumberInItsSceneAlone) {
    Draw({". . 6 7 . . . ."});
    CellView& six = ViewAt(2, 9);
    CellView& seven = ViewAt(3, 9);
    EXPECT_NE(six.Uid(), seven.Uid());
    EXPECT_EQ(six.GetGameObject().Name(), "cell_" + six.Uid());

    // The same board in a second game of the same process is named alike: no count is shared.
    BoardScene other;
    // The second scene lives alongside the first, whose two views already have their numbers. A
    // count shared by the process would carry on from there and give these views different ones.
    ASSERT_TRUE(other.isStarted);
    View::FieldAreaView* otherArea = other.MakeFieldArea();
    ASSERT_NE(otherArea, nullptr);
    std::vector<std::string> rows(BoardScene::Rows - 1, EmptyRow);
    rows.emplace_back(". . 6 7 . . . .");
    const Model::Field::CellList otherPieces = DrawBoard(other.field, rows);
    other.SpawnViews(*otherArea);
    for (int x : {2, 3}) {
        const auto mine = area->GetCell(board.grid.GetIndex(x, 9));
        const auto theirs = otherArea->GetCell(other.grid.GetIndex(x, 9));
        ASSERT_NE(mine, nullptr);
        ASSERT_NE(theirs, nullptr);
        EXPECT_EQ(mine->Uid(), theirs->Uid()) << x;
    }
}

// With reduced motion the board still shows every merge (the flash) but
// nothing bursts or pops; the setting reaches the pieces already on the board
// and the ones that come after.
TEST_F(CellViewTest, ReducedMotionKeepsTheMergeFlashWithoutBurstOrPop) {
    Draw({". . 6 . . . . ."});
    // Set between the two draws, so the setting is in place before the views of the second draw
    // are spawned.
    area->SetReducedMotion(true);
    Draw({". . 6 . . . . .", ". . 7 . . . . ."});
    for (const int y : {8, 9}) {
        CellView& view = ViewAt(2, y);
        Engine::GameObject* body = view.Body();
        ASSERT_NE(body, nullptr);
        const Engine::Vector2 restingScale = body->GetTransform().LocalScale();
        // Checked with no frame in between: a pop would show at its largest right now, as the
        // merge effect test sees it, so an unchanged scale means that none was started.
        view.EffectMerge([] {});
        EXPECT_TRUE(view.IsFlashShown()) << "row " << y << ": the merge is still shown";
        EXPECT_NEAR(body->GetTransform().LocalScale().X, restingScale.X, 1e-4F) << "row " << y << ": no pop";
        std::vector<Engine::ParticleSystem*> systems;
        view.GetGameObject().GetComponentsInChildren<Engine::ParticleSystem>(systems);
        ASSERT_FALSE(systems.empty());
        EXPECT_EQ(systems.front()->ParticleCount(), 0U) << "row " << y << ": no burst";
    }
}

}  // namespace
}  // namespace Tessera::Tests
