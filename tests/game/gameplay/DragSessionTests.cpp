#include "game/gameplay/DragSession.h"

#include "tests/game/gameplay/ManagerFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using Tessera::GamePlay::DragSession;
using Tessera::GamePlay::DragUpdate;
using Tessera::Model::Field::BoardPoint;

namespace {

std::string Joined(const std::vector<std::string>& texts) {
    std::string joined;
    for (const auto& text : texts) {
        joined += (joined.empty() ? "" : ", ") + text;
    }
    return joined;
}

// The session over a 5 × 5 board, with everything it reports (its steps,
// and the end of each hold with the pieces it let go) and every update the
// manager reports after it in one log, in order.
class DragSessionFixture : public Tessera::Tests::ManagerFixture {
protected:
    DragSessionFixture() : ManagerFixture(5, 5) {}

    DragSession& Start(const std::vector<std::string>& rows) {
        Make();
        Draw(rows);
        session.emplace(*gamePlayManager);
        subscriptions.push_back(session->Changed().Subscribe([this](const DragUpdate& update) {
            std::string line =
                fmt::format("drag {}; {} {:g},{:g}", Joined(Tessera::Tests::RecordTexts(update.Records)),
                            update.HowDrawn == DragUpdate::Placement::Snap ? "Snap" : "Glide", update.DrawAt.X, update.DrawAt.Y);
            if (update.IsMerged()) {
                line += fmt::format("; ended {}>{} with {}", update.MergedFrom, update.MergedTo, update.Released.size());
            } else if (update.IsLetGo) {
                line = fmt::format("let go {} at {:g},{:g} moved {}", update.Released.size(), update.DrawAt.X, update.DrawAt.Y,
                                   update.MovedTo);
            }
            log.push_back(line);
        }));
        subscriptions.push_back(gamePlayManager->FieldChanged().Subscribe([this](const Tessera::GamePlay::UpdateData& update) {
            log.push_back(Joined(Tessera::Tests::RecordTexts(update.MovingData)).insert(0, "settle "));
        }));
        return *session;
    }

    // Lets go where the finger is, as the play screen does: over a free
    // cell the block could not reach the hold just ends; otherwise the
    // block is put back on its cell first.
    void LetGo(BoardPoint finger) {
        const DragSession::Drop drop = session->DropAt(finger);
        log.push_back(fmt::format("drop {}{} moved {}", drop.Index, drop.IsOnFreeCell ? " free" : "", drop.MovedTo));
        if (!drop.IsOnFreeCell) {
            session->PutBack(drop.Index);
        }
        session->Release(drop.IsOnFreeCell ? -1 : drop.MovedTo);
    }

    std::optional<DragSession> session;
    std::vector<std::string> log;
};

struct DragCase {
    const char* Name;
    std::vector<std::string> Before;
    int RootX;
    int RootY;
    // The finger touches the root's cell a quarter cell right of and below its centre.
    std::vector<BoardPoint> Steps;
    std::optional<BoardPoint> Release;  // none: a merge ended the drag
    std::vector<std::string> Log;
    std::vector<std::string> After;
};

void PrintTo(const DragCase& drag, std::ostream* out) {
    *out << drag.Name;
}

class DragCases : public DragSessionFixture, public ::testing::WithParamInterface<DragCase> {};

const std::vector<std::string> Above = {". . . . .", ". . . . .", ". . . . ."};

std::vector<std::string> WithEmptyRowsAbove(std::vector<std::string> lower) {
    auto rows = Above;
    if (lower.size() < 2) {
        rows.emplace_back(". . . . .");
    }
    rows.insert(rows.end(), lower.begin(), lower.end());
    return rows;
}

}  // namespace

TEST_P(DragCases, ReportEveryChangeAndWhereTheBlockIsDrawn) {
    const DragCase& drag = GetParam();
    DragSession& drags = Start(WithEmptyRowsAbove(drag.Before));
    const int root = At(drag.RootX, drag.RootY);
    const BoardPoint centre{static_cast<float>(drag.RootX), static_cast<float>(drag.RootY)};
    ASSERT_TRUE(drags.Capture(root, centre + BoardPoint{0.25F, 0.25F}, centre));
    EXPECT_TRUE(field.GetCell(root)->IsCaptured());
    for (const BoardPoint step : drag.Steps) {
        drags.MoveTo(step + BoardPoint{0.25F, 0.25F});
    }
    if (drag.Release) {
        ASSERT_TRUE(drags.IsHolding());
        LetGo(*drag.Release + BoardPoint{0.25F, 0.25F});
    }
    EXPECT_FALSE(drags.IsHolding());
    EXPECT_EQ(log, drag.Log);
    EXPECT_EQ(Board(), WithEmptyRowsAbove(drag.After));
    for (const auto& piece : field.GetField()) {
        if (piece) {
            EXPECT_FALSE(piece->IsCaptured()) << piece->Index();
        }
    }
}

// Cells: x + 5 y; the bottom row holds 20 to 24.
INSTANTIATE_TEST_SUITE_P(Drags, DragCases,
                         ::testing::Values(
                             // One cell at a time under the finger, the piece in front first; every change of cell lets the board settle.
                             DragCase{"SidewaysOntoFreeCells",
                                      {"3=4 . . 9"},
                                      0,
                                      4,
                                      {{1, 4}, {2, 4}},
                                      BoardPoint{2, 4},
                                      {"drag Force 21>22, Force 20>21; Snap 1,4", "settle ", "drag Force 22>23, Force 21>22; Snap 2,4",
                                       "settle ", "drop 22 moved 22", "drag ; Glide 2,4", "let go 2 at 2,4 moved 22", "settle "},
                                      {". . 3=4 9"}},
                             // Past the 7 the block stops on the last free cell, gliding there at the finger's height; let
                             // go over the free cell beyond the obstacle, it stays where it is.
                             DragCase{"JumpPastAnObstacle",
                                      {"3 . . 7 ."},
                                      0,
                                      4,
                                      {{4, 4}},
                                      BoardPoint{4, 4},
                                      {"drag Force 20>22; Glide 2,4.25", "settle ", "drop 24 free moved 24", "let go 1 at 2,4 moved -1",
                                       "settle "},
                                      {". . 3 7 ."}},
                             // The merge ends the drag: later steps move nothing.
                             DragCase{"OntoAnEqualPiece",
                                      {"3 3 . . ."},
                                      1,
                                      4,
                                      {{0, 4}, {1, 4}},
                                      std::nullopt,
                                      {"drag Force 21>20=4; Snap 0,4; ended 21>20 with 1", "settle "},
                                      {"4 . . . ."}},
                             // The block's front fuses with the equal piece it meets on the second step; the rest
                             // of the block still moves on, cut loose.
                             DragCase{"LinkedBlockFusesWithItsNeighbour",
                                      {"3=5 . 5 ."},
                                      0,
                                      4,
                                      {{1, 4}, {2, 4}, {3, 4}},
                                      std::nullopt,
                                      {"drag Force 21>22, Force 20>21; Snap 1,4", "settle ",
                                       "drag Force 22>23=6, Force 21>22; Snap 2,4; ended 21>22 with 1", "settle "},
                                      {". . 3 6 ."}},
                             // Lifted onto the 5 and let go below the board: the block goes back onto its cell and then falls.
                             DragCase{"ReleaseOffTheGrid",
                                      {"3 . . . .", "5 . . . ."},
                                      0,
                                      3,
                                      {{1, 3}},
                                      BoardPoint{1, 6},
                                      {"drag Force 15>16; Snap 1,3", "settle ", "drop 16 moved 16", "drag ; Glide 1,3",
                                       "let go 1 at 1,3 moved 16", "settle Fall 16>21"},
                                      {". . . . .", "5 3 . . ."}}),
                         [](const auto& testInfo) { return testInfo.param.Name; });

TEST_F(DragSessionFixture, AFingerOffTheBoardLeavesTheBlockOnTheNearestCellItCanReach) {
    DragSession& drags = Start(WithEmptyRowsAbove({"3 . . 7 ."}));
    ASSERT_TRUE(drags.Capture(At(0, 4), {0, 4}, {0, 4}));
    // Straight down, off the board: nothing below, so the block stays, drawn at the finger's x.
    drags.MoveTo({0.4F, 6.0F});
    // Far to the right of the board: along its row as far as the 7 lets it.
    drags.MoveTo({7.0F, 4.0F});
    EXPECT_EQ(log, (std::vector<std::string>{"drag ; Glide 0.4,4", "drag Force 20>22; Glide 2,4", "settle "}));
    EXPECT_TRUE(drags.IsHolding());
    EXPECT_EQ(drags.IndexRootCell(), At(2, 4));
}

TEST_F(DragSessionFixture, OnlyOneBlockIsHeldAndOnlyWhereTheManagerAllowsIt) {
    tutorial.IsActive = true;
    tutorial.LockedCells = {At(3, 4)};
    DragSession& drags = Start(WithEmptyRowsAbove({"3 . . 5 ."}));
    EXPECT_FALSE(drags.CanCapture(At(3, 4)));
    EXPECT_FALSE(drags.Capture(At(3, 4), {3, 4}, {3, 4}));
    EXPECT_FALSE(drags.Capture(At(1, 4), {1, 4}, {1, 4})) << "an empty cell";
    EXPECT_FALSE(drags.IsHolding());

    ASSERT_TRUE(drags.Capture(At(0, 4), {0, 4}, {0, 4}));
    EXPECT_FALSE(drags.CanCapture(At(1, 4)));
    EXPECT_FALSE(drags.Capture(At(3, 4), {3, 4}, {3, 4}));
    EXPECT_EQ(drags.IndexRootCell(), At(0, 4));

    // Abandoned, the hold ends without letting the board settle, and says so.
    drags.Abandon();
    EXPECT_FALSE(drags.IsHolding());
    EXPECT_FALSE(field.GetCell(At(0, 4))->IsCaptured());
    EXPECT_EQ(log, std::vector<std::string>{"let go 1 at 0,4 moved -1"});
}

TEST_F(DragSessionFixture, ASpawnDuringAHoldWaitsForTheDrop) {
    DragSession& drags = Start(WithEmptyRowsAbove({"3 . . . ."}));
    int spawns = 0;
    EXPECT_FALSE(drags.HoldBackSpawn([&] { ++spawns; })) << "nothing held: the spawn happens now";
    EXPECT_FALSE(drags.RunHeldBackSpawn());

    ASSERT_TRUE(drags.Capture(At(0, 4), {0, 4}, {0, 4}));
    EXPECT_TRUE(drags.HoldBackSpawn([&] { ++spawns; }));
    EXPECT_TRUE(drags.IsSpawnHeldBack());
    drags.Release();
    // The hold is over, but the spawn waits for the drop itself.
    EXPECT_EQ(spawns, 0);
    EXPECT_TRUE(drags.RunHeldBackSpawn());
    EXPECT_EQ(spawns, 1);
    EXPECT_FALSE(drags.RunHeldBackSpawn());

    ASSERT_TRUE(drags.Capture(At(0, 4), {0, 4}, {0, 4}));
    EXPECT_TRUE(drags.HoldBackSpawn([&] { ++spawns; }));
    EXPECT_TRUE(drags.ForgetHeldBackSpawn());
    EXPECT_FALSE(drags.RunHeldBackSpawn());
    EXPECT_EQ(spawns, 1);
}
