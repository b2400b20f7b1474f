#include "game/flow/GameStageFsmObject.h"
#include "game/gameplay/GameMode.h"
#include "game/messages/Messages.h"
#include "game/view/FieldAreaView.h"
#include "tests/game/ui/GameWindowsWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

// The frost that frames the screen while the lines are frozen, as a player sees it after pressing Freeze.

namespace Tessera::Tests {
namespace {

struct ScreenSize {
    int Width, Height;
};

int Brightness(std::uint32_t pixel) {
    return static_cast<int>(((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF));
}

class FrostFrame : public ::testing::TestWithParam<ScreenSize> {
protected:
    GameWindowsWorld world{GetParam().Width, GetParam().Height};

    // How much the frost brightened a pixel (screen pixels from the bottom left) between two pictures.
    static int Lift(const Engine::PixelImage& before, const Engine::PixelImage& after, Engine::Vector2 at) {
        const int x = static_cast<int>(at.X);
        const int y = before.Height - 1 - static_cast<int>(at.Y);
        return Brightness(after.At(x, y)) - Brightness(before.At(x, y));
    }
};

TEST_P(FrostFrame, FramesEveryEdgeAlikeAndCoversNothingOfTheBoardOrTheHud) {
    ASSERT_TRUE(world.IsStarted());
    world.Boot();
    world.Bus().Publish<Messages::StartGameMessage>(true, GamePlay::GameMode::Stage());
    world.Seconds(0.5);
    const auto before = world.Pixels();
    world.Click(world.ScreenCentre(*world.Get("Tool_Froze").FindChild("ButtonUse")));
    world.Seconds(0.5);
    ASSERT_NE(world.Find("FreezonFrame"), nullptr) << "the freeze is on";
    const auto after = world.Pixels();
    const float width = static_cast<float>(after.Width);
    const float height = static_cast<float>(after.Height);

    // Every edge is frosted alike: the outermost pixels on the left and on the right, all the way
    // down, and along the top.
    for (const float share : {0.2F, 0.35F, 0.5F, 0.65F, 0.8F}) {
        const float y = height * share;
        const int left = Lift(before, after, {1.0F, y});
        const int right = Lift(before, after, {width - 2.0F, y});
        EXPECT_GT(left, 90) << "left edge at " << share << " of the height";
        EXPECT_GT(right, 90) << "right edge at " << share << " of the height";
        EXPECT_LE(std::abs(left - right), 6) << "the two sides differ at " << share << " of the height";
    }
    for (const float share : {0.2F, 0.5F, 0.8F}) {
        EXPECT_GT(Lift(before, after, {width * share, height - 2.0F}), 90) << "top edge at " << share << " of the width";
    }

    // Nothing of the board or the HUD near the edges is covered: the outer side of the last
    // column's tiles and of the "20" badge look as they did.
    const auto* board = world.World().FindObjectOfType<View::FieldAreaView>();
    ASSERT_NE(board, nullptr);
    const float space = board->GetPos(0, 1).X - board->GetPos(0, 0).X;
    for (const int col : {0, 7}) {
        const Engine::Vector3 centre = board->GetPos(0, col);
        const float outward = col == 0 ? -1.0F : 1.0F;
        const Engine::Vector2 edge = world.ToScreen({centre.X + outward * space * 0.45F, centre.Y, 0.0F});
        EXPECT_LE(std::abs(Lift(before, after, edge)), 3) << "the outer side of column " << col + 1;
    }
    const PixelBox badge = world.Box(world.Get("Value20"));
    EXPECT_LE(std::abs(Lift(before, after, {badge.Right - 2.0F, (badge.Bottom + badge.Top) / 2.0F})), 3) << "the 20 badge";

    world.Screenshot("frost_" + std::to_string(GetParam().Width) + "x" + std::to_string(GetParam().Height) + ".png");
}

INSTANTIATE_TEST_SUITE_P(Screens, FrostFrame, ::testing::Values(ScreenSize{450, 800}, ScreenSize{1080, 1920}),
                         [](const ::testing::TestParamInfo<ScreenSize>& size) {
                             return std::to_string(size.param.Width) + "x" + std::to_string(size.param.Height);
                         });

}  // namespace
}  // namespace Tessera::Tests
