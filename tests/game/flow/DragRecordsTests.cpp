/*
 * Runs DragRecords on the game view harness in both directions. With playback off, the player's
 * actions go in through ByHand, reach the session and come out on the bus as capture, move and
 * drop records. With playback on, the same records published on the bus drive the session's drag,
 * and ByHand refuses. Make has to follow Start, because it binds the session and view that exist
 * at that moment.
 */
#include "game/flow/DragRecords.h"

#include "engine/core/CompositeSubscription.h"
#include "game/messages/Records.h"
#include "tests/game/view/GameViewHarness.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Tessera::Tests {
namespace {

namespace Msg = Tessera::Messages;
using GamePlay::PlayAction;

// Five rows of five cells with the given one last, so it is row 4. An index is row * 5 + column:
// column 0 of the bottom row is 20 and column 3 is 23.
std::vector<std::string> WithBottom(const std::string& bottom) {
    return {". . . . .", ". . . . .", ". . . . .", ". . . . .", bottom};
}

// The drags of the older replay format over the game view's harness: the
// records on the bus, and the session the driver hands its actions to.
class DragRecordsTest : public GameViewFixture {
protected:
    // Puts DragRecords between the bus and the session, then listens for the three kinds of record
    // and writes each down as a short line, so a test can compare a whole drag, order included, in
    // one go.
    void Make(bool isPlayback) {
        records.emplace(isPlayback, bus, *session, *view, [this](const PlayAction& action) { return session->Apply(action); });
        heard += bus.Receive<Msg::CaptureCellRecord>([this](const Msg::CaptureCellRecord& record) {
            const Engine::Vector3 at = record.Position();
            published.push_back(fmt::format("capture {} at {:g},{:g}", record.Index(), at.X, at.Y));
        });
        heard += bus.Receive<Msg::MoveCellRecord>([this](const Msg::MoveCellRecord& record) {
            published.push_back(fmt::format("move {} by {},{}", record.Index(), record.Direction().X, record.Direction().Y));
        });
        heard += bus.Receive<Msg::DropCellRecord>(
            [this](const Msg::DropCellRecord& record) { published.push_back(fmt::format("drop {}", record.Index())); });
    }
    // Uses the same number format as the capture line, so expected and published positions cannot
    // differ by formatting.
    std::string Shown(Engine::Vector3 world) const { return fmt::format("{:g},{:g}", world.X, world.Y); }

    std::optional<FSM::DragRecords> records;
    Engine::CompositeSubscription heard;
    std::vector<std::string> published;
};

TEST_F(DragRecordsTest, APlayerDragIsPublishedAsItsRecordsOnceTheSessionTookIt) {
    Start(WithBottom("3 . 7 . ."));
    Make(false);
    EXPECT_FALSE(records->ByHand(PlayAction::MoveTo(view->ToBoard(Pos(1, 4))))) << "nothing held";
    EXPECT_TRUE(published.empty());

    ASSERT_TRUE(records->ByHand(view->CaptureAt(At(0, 4), Pos(0, 4))));
    ASSERT_TRUE(records->ByHand(PlayAction::MoveTo(view->ToBoard(Pos(1, 4)))));
    // Past the 7, over the free cell it cannot reach: the block stays on its cell, 21.
    ASSERT_TRUE(records->ByHand(PlayAction::Drop(view->ToBoard(Pos(3, 4)))));
    // The drop names the cell under the pointer, 4 * 5 + 3 = 23, though the block rests on 21. No
    // second move is published, as the block did not change cells again.
    EXPECT_EQ(published, (std::vector<std::string>{"capture 20 at " + Shown(Pos(0, 4)), "move 20 by 1,0", "drop 23"}));
    EXPECT_EQ(Board()[4], ". 3 7 . .");
}

TEST_F(DragRecordsTest, APlaybackTurnsTheRecordsBackIntoTheDragAndRefusesThePlayersOwn) {
    struct Case {
        const char* Name;
        std::string Bottom;
        // The cell named by the drop record: 21 is where the move took the block, 23 is free but
        // lies past the 7, and 22 is next to the piece left by the merge.
        int DropIndex;
        // Right after the drop record: is the block still held (gliding home)?
        bool IsHeldAfterDrop;
        std::string After;
    };
    const Case cases[] = {
        {"let go on its own cell, it glides home first", "3 . 7 . .", 21, true, ". 3 7 . ."},
        {"let go over the free cell it could not reach, it stays", "3 . 7 . .", 23, false, ". 3 7 . ."},
        {"a drop after the merge that ended the hold", "3 3 . . .", 22, false, ". 4 . . ."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Start(WithBottom(c.Bottom));
        Make(true);
        // Cell (1, 4) is empty in the first two cases and holds a 3 in the last, so the refusal
        // does not depend on there being something to pick up.
        EXPECT_FALSE(records->ByHand(view->CaptureAt(At(1, 4), Pos(1, 4)))) << "the board is the recording's";
        EXPECT_FALSE(session->Drag().IsHolding());

        bus.Publish<Msg::CaptureCellRecord>(At(0, 4), Pos(0, 4));
        ASSERT_TRUE(session->Drag().IsHolding());
        bus.Publish<Msg::MoveCellRecord>(At(0, 4), Pos(1, 4), Model::Field::CellCoords{1, 0});
        bus.Publish<Msg::DropCellRecord>(c.DropIndex);
        EXPECT_EQ(session->Drag().IsHolding(), c.IsHeldAfterDrop);
        // Rounds the glide's length up to whole frames and adds one: a glide of 2.5 frames would
        // be given 4. By then a block gliding home has landed and is no longer held.
        Frames(static_cast<int>(std::ceil(Durations::SmoothPlace / Frame)) + 1);
        EXPECT_FALSE(session->Drag().IsHolding());
        EXPECT_EQ(Board()[4], c.After);
        // Both go before the next round sets up its board: records is bound to this round's
        // session and view, and without Dispose each Make would add listeners on top of the
        // earlier ones.
        records.reset();
        heard.Dispose();
    }
}

}  // namespace
}  // namespace Tessera::Tests
