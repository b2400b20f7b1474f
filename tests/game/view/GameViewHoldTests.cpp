#include "tests/game/view/GameViewHoldWorld.h"

#include <gtest/gtest.h>

#include <string>

// The hold on a block in the booted game, driven by pointer events only:
// whatever the board is doing when the finger comes down, a press holds the
// piece pressed or nothing, the hold ends when the finger lifts, and the
// lines keep coming.

namespace Tessera::Tests {
namespace {

// Lets the board run until a line comes, at most a spawn period and a second.
bool LineComes(GameViewHoldWorld& game) {
    const int before = game.Spawns();
    const double wait = game.SpawnPeriod() + 1.0;
    for (double waited = 0.0; waited < wait && game.Spawns() == before; waited += PlayWorld::FrameSeconds) {
        game.world.Frame();
    }
    return game.Spawns() > before;
}

// The remove-lines booster used, then a press on a bottom-row piece while
// its line plays the removal effect, released half a second later off the board.
TEST(GameViewHold, APressOnAPieceOfARemovedLineHoldsNothingAndPlayGoesOn) {
    struct Case {
        std::int32_t Seed;
        int Column;
    };
    const Case cases[] = {{12, 0}, {12, 4}, {3, 0}, {3, 3}, {3, 7}, {5, 1}, {5, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE("seed " + std::to_string(c.Seed) + ", column " + std::to_string(c.Column));
        GameViewHoldWorld game(c.Seed);
        ASSERT_TRUE(game.world.IsStarted());
        ASSERT_NE(game.View(), nullptr);
        const Engine::Vector2 use = game.BoosterButton("Remove3Line", "ButtonUse");
        const Engine::Vector2 piece = game.CellOnScreen(c.Column, game.Rows() - 1);
        for (int frame = 0; frame <= 95; ++frame) {
            switch (frame) {
            case 64:
                game.world.Input().PushPointerDown(use);
                break;
            case 66:
                game.world.Input().PushPointerUp(use);
                break;
            case 67:
                game.world.Input().PushPointerDown(piece);
                break;
            case 95:
                game.world.Input().PushPointerUp({10.0F, 10.0F});
                break;
            default:
                break;
            }
            game.world.Frame();
            if (frame == 67) {
                EXPECT_FALSE(game.IsHolding()) << "the pressed piece is leaving; the piece now on its cell is not the one pressed";
            }
        }
        game.world.Seconds(3.0);
        EXPECT_FALSE(game.IsHolding()) << "3 s after the finger lifted";
        EXPECT_FALSE(game.IsSpawnHeldBack());
        EXPECT_TRUE(LineComes(game)) << "lines keep coming";
    }
}

}  // namespace
}  // namespace Tessera::Tests
