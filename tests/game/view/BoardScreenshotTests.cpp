#include "common/timeline/ITimeline.h"
#include "engine/platform/Screen.h"
#include "tests/game/view/BoardPlay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

// Pictures of the board at a phone's 1080 × 1920, drawn headless by the
// software renderer, for a person to look at: a game's first board, a block
// held between two cells, and a merge bursting. They land in the build
// folder's "screenshots" (or TESSERA_SCREENSHOT_DIR). The checks here only
// make sure each picture shows what it is meant to.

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

std::filesystem::path ScreenshotFolder() {
    std::filesystem::path folder = std::filesystem::current_path() / "screenshots";
    if (const char* chosen = std::getenv("TESSERA_SCREENSHOT_DIR"); chosen && *chosen) {
        folder = chosen;
    }
    std::filesystem::create_directories(folder);
    return folder;
}

class BoardScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(play.isStarted) << SDL_GetError(); }

    void Save(const std::string& name) {
        const std::filesystem::path file = ScreenshotFolder() / name;
        ASSERT_TRUE(play.presentation->SaveScreenshot(file)) << file;
        std::cout << "screenshot: " << file.string() << "\n";
    }

    BoardPlay play{Width, Height, 7};
};

TEST_F(BoardScreenshotTest, AGameStarts) {
    play.gamePlayManager->NewGame();
    // The opening lines slide in and settle their merges first.
    play.Run(2.0);
    ASSERT_NE(play.ViewAt(0, BoardScene::Rows - 1), nullptr) << "the bottom row is filled at the start";
    Save("board_start.png");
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
    EXPECT_EQ(play.gamePlayManager->GameField().Field().GetCell(play.grid.GetIndex(2, 6))->Value(), 7)
        << "the held piece is over the next cell";
    Save("board_drag.png");
    play.Release(from + Engine::Vector3{0.62F * cell, 0.35F * cell, 0.0F});
    play.Run(0.5);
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
    Save("board_merge.png");
    // The 3 made by the merge lands on the 3 below it and they merge on their own.
    play.Run(1.0);
    EXPECT_EQ(play.gamePlayManager->GameField().Field().GetCell(play.grid.GetIndex(4, 9))->Value(), 4);
}

// The scene of the board benchmark: every column chains its merges at once.
TEST_F(BoardScreenshotTest, ACascadeRunsDownEveryColumn) {
    play.Load(CascadeBoard);
    play.Run(0.3);
    play.gamePlayManager->UpdateGravity();
    play.Run(0.6);
    Save("board_cascade.png");
    for (int frame = 0; frame < 60 * 30 && play.gameView->Timeline().IsPlaying(); ++frame) {
        play.Frame();
    }
    const auto& grid = play.gamePlayManager->GameField().Field();
    // Column 0 climbs from 5 to 10 at the bottom, column 1 from 6 to 11.
    EXPECT_EQ(grid.GetCell(play.grid.GetIndex(0, 9))->Value(), 10);
    EXPECT_EQ(grid.GetCell(play.grid.GetIndex(1, 9))->Value(), 11);
    const auto shown = play.ViewAt(0, 9);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->ShownSprite(), play.presentation->Sprites().Load("Sprites/Pieces/Piece_10"));
}

}  // namespace
}  // namespace Tessera::Tests
