#include "common/timeline/ITimeline.h"
#include "engine/platform/Screen.h"
#include "engine/render/PixelImage.h"
#include "engine/sdl/SdlImageDecoder.h"
#include "tests/game/view/BoardPlay.h"
#include "tests/support/TempFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

// Pictures of the board at a phone's 1080 × 1920, drawn headless by the
// software renderer: a game's first board, a block held between two cells, a
// merge bursting and a cascade. Each test reads its picture back and checks
// the pixels that must show what it is meant to. They are written to the
// test's temporary folder, or kept in TESSERA_SCREENSHOT_DIR when it is set,
// for a person to look at.

namespace Tessera::Tests {
namespace {

constexpr int Width = 1080;
constexpr int Height = 1920;

// A game well under way: every piece rests on another, no two equal pieces
// stand on each other, and two 2s sit side by side on the second row.
const std::vector<std::string> MidGame = {
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . 3 .",  //
    ". 7 . . . . 5 .",  //
    ". 4 2 . . 6=8 1",  //
    "5 3=6 2 2 1 7 4",  //
    "2 1 4=5=3 6 2 8",  //
};

// Two colours a person could not tell apart (the same sprite drawn at
// another sub-pixel offset), channel by channel.
bool IsSameColour(std::uint32_t a, std::uint32_t b) {
    constexpr int Tolerance = 24;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int difference = static_cast<int>((a >> shift) & 0xFFU) - static_cast<int>((b >> shift) & 0xFFU);
        if (difference > Tolerance || difference < -Tolerance) {
            return false;
        }
    }
    return true;
}

::testing::AssertionResult ShowsTheSame(std::uint32_t actual, std::uint32_t expected) {
    if (IsSameColour(actual, expected)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << fmt::format("{:08x} where {:08x} was expected", actual, expected);
}

// A saved picture read back, with the camera's mapping from the world to its pixels.
struct Picture {
    Engine::PixelImage Image;
    Engine::Affine2 ToPixels;

    bool Contains(Engine::Vector3 world) const {
        const Engine::Vector2 pixel = ToPixels.Apply({world.X, world.Y});
        return pixel.X >= 0.0F && pixel.Y >= 0.0F && pixel.X < static_cast<float>(Image.Width) &&
               pixel.Y < static_cast<float>(Image.Height);
    }
    // Transparent black outside the picture.
    std::uint32_t At(Engine::Vector3 world) const {
        const Engine::Vector2 pixel = ToPixels.Apply({world.X, world.Y});
        return Contains(world) ? Image.At(static_cast<int>(pixel.X), static_cast<int>(pixel.Y)) : 0U;
    }
};

class BoardScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(play.isStarted) << "the headless platform did not start (its reason is on the log)"; }

    // Saves the last frame and reads it back; none when either failed.
    std::optional<Picture> Save(const std::string& name) {
        std::filesystem::path folder = scratch.Path();
        if (const char* chosen = std::getenv("TESSERA_SCREENSHOT_DIR"); chosen && *chosen) {
            folder = chosen;
            std::filesystem::create_directories(folder);
        }
        const std::filesystem::path file = folder / name;
        if (!play.presentation->SaveScreenshot(file)) {
            ADD_FAILURE() << "cannot save " << file;
            return std::nullopt;
        }
        std::cout << "screenshot: " << file.string() << "\n";
        std::ifstream stream(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
        Picture picture{{}, play.camera->WorldToPixels()};
        if (!Engine::SdlImageDecoder().DecodeImage(bytes, picture.Image) || picture.Image.IsEmpty()) {
            ADD_FAILURE() << "cannot read " << file << " back";
            return std::nullopt;
        }
        return picture;
    }

    // A point on a piece standing at (x, y) or drawn at centre, clear of the number on it.
    Engine::Vector3 Body(Engine::Vector3 centre) { return centre + Engine::Vector3{-0.3F * play.Area()->SpaceX(), 0.0F, 0.0F}; }
    Engine::Vector3 Body(int x, int y) { return Body(play.CellCentre(x, y)); }

    TempFolder scratch;
    BoardPlay play{Width, Height, 7};
};

TEST_F(BoardScreenshotTest, AGameStarts) {
    play.Manager().NewGame();
    // The opening lines slide in and settle their merges first.
    play.Run(2.0);
    ASSERT_NE(play.ViewAt(0, BoardScene::Rows - 1), nullptr) << "the bottom row is filled at the start";
    const auto picture = Save("board_start.png");
    ASSERT_TRUE(picture);
    const std::uint32_t backdrop = picture->At(Body(0, 0) + Engine::Vector3{0.0F, play.Area()->SpaceY(), 0.0F});
    // Every piece is drawn inside the picture, on the board, its bottom edge
    // included, and looks like no empty cell and not like the backdrop.
    const float halfCell = 0.4F * play.Area()->SpaceY();
    for (const auto& piece : play.Manager().GameField().Field().GetField()) {
        if (!piece) {
            continue;
        }
        const auto at = play.grid.GetIndices(piece->Index());
        const Engine::Vector3 bottomEdge = Body(at.X, at.Y) - Engine::Vector3{0.0F, halfCell, 0.0F};
        ASSERT_TRUE(picture->Contains(bottomEdge)) << at.X << ", " << at.Y;
        EXPECT_FALSE(IsSameColour(picture->At(bottomEdge), backdrop)) << at.X << ", " << at.Y;
        EXPECT_FALSE(IsSameColour(picture->At(Body(at.X, at.Y)), picture->At(Body(at.X, 0)))) << at.X << ", " << at.Y;
    }
}

TEST_F(BoardScreenshotTest, ABlockIsHeldBetweenTwoCells) {
    play.Load(MidGame);
    play.Run(0.3);
    View::CellView* seven = play.ViewAt(1, 6);
    ASSERT_NE(seven, nullptr);
    const Engine::Vector3 from = play.CellCentre(1, 6);
    const float cell = play.Area()->SpaceX();

    play.Press(from);
    play.Frame();
    // The finger travels up and to the right in small steps, as a finger does.
    for (int step = 1; step <= 6; ++step) {
        const float t = static_cast<float>(step) / 6.0F;
        play.MoveTo(from + Engine::Vector3{0.62F * cell * t, 0.35F * cell * t, 0.0F});
        play.Frame();
    }
    play.Run(0.1);
    ASSERT_TRUE(play.gameView->IsDragging());
    EXPECT_EQ(play.Manager().GameField().Field().GetCell(play.grid.GetIndex(2, 6))->Value(), 7) << "the held piece is over the next cell";
    const auto picture = Save("board_drag.png");
    ASSERT_TRUE(picture);
    const std::uint32_t sevenColour = picture->At(Body(6, 8));
    // Drawn where the finger holds it, not on a cell: its body is there, its
    // top edge stands over the tile of the cell above, and its old cell shows
    // the bare tile.
    EXPECT_TRUE(ShowsTheSame(picture->At(Body(seven->Position())), sevenColour));
    const Engine::Vector3 aboveItsCell{Body(seven->Position()).X, play.CellCentre(2, 6).Y + 0.55F * cell, 0.0F};
    EXPECT_TRUE(ShowsTheSame(picture->At(aboveItsCell), sevenColour));
    EXPECT_TRUE(ShowsTheSame(picture->At(Body(1, 6)), picture->At(Body(1, 4))));

    // Let go there, over its own new cell: it glides onto the cell and is held no more.
    play.Release(from + Engine::Vector3{0.62F * cell, 0.35F * cell, 0.0F});
    play.Run(0.5);
    EXPECT_FALSE(play.gameView->IsDragging());
    const auto home = Save("board_drag_home.png");
    ASSERT_TRUE(home);
    EXPECT_NEAR(seven->Position().X, play.CellCentre(2, 6).X, 1e-3F);
    EXPECT_NEAR(seven->Position().Y, play.CellCentre(2, 6).Y, 1e-3F);
    EXPECT_TRUE(ShowsTheSame(home->At(Body(2, 6)), sevenColour));
    EXPECT_TRUE(ShowsTheSame(home->At(Body(1, 6)), home->At(Body(1, 4)))) << "its old cell shows the bare tile";
}

TEST_F(BoardScreenshotTest, AMergeBursts) {
    play.Load(MidGame);
    play.Run(0.3);
    const Engine::Vector3 from = play.CellCentre(3, 8);
    const float cell = play.Area()->SpaceX();
    play.Press(from);
    play.Frame();
    for (int step = 1; step <= 4; ++step) {
        play.MoveTo(from + Engine::Vector3{cell * static_cast<float>(step) / 4.0F, 0.0F, 0.0F});
        play.Frame();
    }
    play.Release(from + Engine::Vector3{cell, 0.0F, 0.0F});
    int frames = 0;
    while (!play.IsMergeFlashing() && frames < 120) {
        play.Frame();
        ++frames;
    }
    ASSERT_TRUE(play.IsMergeFlashing()) << "no merge within two seconds";
    play.Run(0.1);
    const auto burst = Save("board_merge.png");
    ASSERT_TRUE(burst);
    // The piece that merged away no longer shows on its cell.
    EXPECT_TRUE(ShowsTheSame(burst->At(Body(3, 8)), burst->At(Body(3, 7))));
    // The 3 made by the merge lands on the 3 below it and they merge on their own.
    play.Run(1.0);
    EXPECT_EQ(play.Manager().GameField().Field().GetCell(play.grid.GetIndex(4, 9))->Value(), 4);
    const auto merged = Save("board_merged.png");
    ASSERT_TRUE(merged);
    EXPECT_TRUE(ShowsTheSame(merged->At(Body(4, 9)), merged->At(Body(1, 7)))) << "the merged piece shows a 4";
    EXPECT_TRUE(ShowsTheSame(merged->At(Body(4, 8)), merged->At(Body(3, 8)))) << "the 3 above it has gone";
}

// The scene of the board benchmark: every column chains its merges at once.
TEST_F(BoardScreenshotTest, ACascadeRunsDownEveryColumn) {
    play.Load(CascadeBoard);
    play.Run(0.3);
    play.Manager().UpdateGravity();
    play.Run(0.6);
    const auto picture = Save("board_cascade.png");
    ASSERT_TRUE(picture);
    for (int frame = 0; frame < 60 * 30 && play.gameView->Timeline().IsPlaying(); ++frame) {
        play.Frame();
    }
    const auto& grid = play.Manager().GameField().Field();
    // Column 0 climbs from 5 to 10 at the bottom, column 1 from 6 to 11.
    EXPECT_EQ(grid.GetCell(play.grid.GetIndex(0, 9))->Value(), 10);
    EXPECT_EQ(grid.GetCell(play.grid.GetIndex(1, 9))->Value(), 11);
    const auto shown = play.ViewAt(0, 9);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->ShownSprite(), play.presentation->Sprites().Load("Sprites/Pieces/Piece_10"));
    // Settled, the bottom row stands whole inside the picture: 10s in the even
    // columns, 11s in the odd ones.
    play.Run(1.0);  // the last merges' flashes and bursts
    const auto settled = Save("board_cascade_done.png");
    ASSERT_TRUE(settled);
    const Engine::Vector3 halfCell{0.0F, 0.4F * play.Area()->SpaceY(), 0.0F};
    for (int x = 0; x < BoardScene::Columns; ++x) {
        ASSERT_TRUE(settled->Contains(Body(x, 9) - halfCell)) << x;
        EXPECT_TRUE(ShowsTheSame(settled->At(Body(x, 9) - halfCell), settled->At(Body(x % 2, 9) - halfCell))) << x;
        EXPECT_TRUE(ShowsTheSame(settled->At(Body(x, 9)), settled->At(Body(x % 2, 9)))) << x;
    }
    EXPECT_FALSE(IsSameColour(settled->At(Body(0, 9)), settled->At(Body(1, 9))));
}

}  // namespace
}  // namespace Tessera::Tests
