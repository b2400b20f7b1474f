#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/BaseGameFSMObject.h"
#include "game/gameplay/GameMode.h"
#include "game/messages/Messages.h"
#include "game/ui/WindowTypes.h"
#include "game/view/FieldAreaView.h"
#include "game/view/IGameView.h"
#include "tests/game/ui/GameWindowsWorld.h"

#include <gtest/gtest.h>

#include <string>

// Pictures of the menu, the HUD in both modes and the continue question on
// a phone's design screen, a tall phone with a notch and a landscape window,
// for a person to look at; and the checks that matter on each: the board's
// top and bottom rows are on screen, the HUD sits above and below the board
// without covering it, and nothing is drawn where the notch is.

namespace Tessera::Tests {
namespace {

namespace Msg = Tessera::Messages;

struct Shape {
    int Width;
    int Height;
    bool IsNotched;
    std::string Name;
};

// A rectangle in screen pixels, from the bottom left.
struct PixelBox {
    float Left, Bottom, Right, Top;
};

class ScreenLayoutTest : public ::testing::TestWithParam<Shape> {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.IsStarted()) << SDL_GetError();
        world.Boot();
        world.Frames(2);
    }

    float PixelsPerUnit() const {
        const Engine::Camera* camera = Engine::Camera::Main(const_cast<GameWindowsWorld&>(world).World());
        return static_cast<float>(GetParam().Height) / (2.0F * camera->OrthographicSize());
    }
    // Where an interface object is drawn.
    PixelBox Box(const Engine::GameObject& object) {
        const Engine::Vector2 centre = world.ScreenCentre(object);
        const Engine::Vector2 size = object.GetComponent<Engine::RectTransform>()->Size();
        const float scale = Engine::RenderWorld::WorldMatrix(object).A * PixelsPerUnit();
        return {centre.X - size.X * scale / 2.0F, centre.Y - size.Y * scale / 2.0F, centre.X + size.X * scale / 2.0F,
                centre.Y + size.Y * scale / 2.0F};
    }
    // Where the board's cell is drawn.
    PixelBox Cell(View::FieldAreaView& area, int row, int column) {
        const Engine::Vector2 centre = world.ToScreen(area.GetPos(row, column));
        const float half = area.SpaceX() * PixelsPerUnit() / 2.0F;
        return {centre.X - half, centre.Y - half, centre.X + half, centre.Y + half};
    }
    void ExpectInside(const PixelBox& box, const Engine::Rect& area, const std::string& what) {
        EXPECT_GE(box.Left, area.X - 1.0F) << what;
        EXPECT_GE(box.Bottom, area.Y - 1.0F) << what;
        EXPECT_LE(box.Right, area.X + area.Width + 1.0F) << what;
        EXPECT_LE(box.Top, area.Y + area.Height + 1.0F) << what;
    }
    // Rows outside the safe area hold nothing but the background.
    void ExpectNotchBandsEmpty(const std::string& what) {
        const Engine::Rect safe = world.GetScreen().SafeArea();
        const Engine::PixelImage pixels = world.Pixels();
        const std::uint32_t background = pixels.At(0, 0);
        const int top = static_cast<int>(static_cast<float>(GetParam().Height) - (safe.Y + safe.Height));
        const int bottom = static_cast<int>(safe.Y);
        int drawn = 0;
        for (int y = 0; y < pixels.Height; ++y) {
            if (y >= top && y < pixels.Height - bottom) {
                continue;
            }
            for (int x = 0; x < pixels.Width; ++x) {
                drawn += pixels.At(x, y) != background ? 1 : 0;
            }
        }
        EXPECT_EQ(drawn, 0) << what;
    }
    FSM::BaseGameFSMObject* Play(const GamePlay::IGameMode& mode) {
        world.Bus().Publish<Msg::StartGameMessage>(true, mode);
        world.Seconds(0.5);
        return world.Root().Fsm().CurrentStateAs<FSM::BaseGameFSMObject>();
    }
    void CheckHud(FSM::BaseGameFSMObject& state, const std::string& what) {
        auto* area = dynamic_cast<View::FieldAreaView*>(state.GameView()->FieldAreaView());
        ASSERT_NE(area, nullptr);
        const Engine::Rect safe = world.GetScreen().SafeArea();
        const PixelBox top = Cell(*area, 0, 0);
        const PixelBox bottom = Cell(*area, area->Rows() - 1, area->Columns() - 1);
        ExpectInside(top, safe, what + ": the board's top row");
        ExpectInside(bottom, safe, what + ": the board's bottom row, where lines enter");
        for (const char* name : {"ButtonPause", "TimerPanel", "Tool_Froze", "Tool_Remove3Line", "Value20"}) {
            ExpectInside(Box(world.Get(name)), safe, what + ": " + name);
        }
        // Above the board, and below it: the HUD never covers a cell.
        EXPECT_GE(Box(world.Get("ButtonPause")).Bottom, top.Top - 1.0F) << what;
        EXPECT_GE(Box(world.Get("TimerPanel")).Bottom, top.Top - 1.0F) << what;
        EXPECT_LE(Box(world.Get("Tool_Froze")).Top, bottom.Bottom + 1.0F) << what;
        ExpectNotchBandsEmpty(what);
    }

    GameWindowsWorld world{GetParam().Width, GetParam().Height, GetParam().IsNotched};
};

TEST_P(ScreenLayoutTest, EveryScreenFitsTheWindowAndTheSafeArea) {
    const std::string shape = GetParam().Name;
    const Engine::Rect safe = world.GetScreen().SafeArea();
    for (const char* name : {"Title", "BestScores", "ButtonPlayStage", "ButtonPlayEndless", "ButtonsPanel"}) {
        ExpectInside(Box(world.Get(name)), safe, shape + " menu: " + name);
    }
    ExpectNotchBandsEmpty(shape + " menu");
    world.Screenshot("menu_" + shape + ".png");

    FSM::BaseGameFSMObject* stage = Play(GamePlay::GameMode::Stage());
    ASSERT_NE(stage, nullptr);
    CheckHud(*stage, shape + " stage");
    world.Screenshot("hud_stage_" + shape + ".png");
    // The back key pauses; the pause window fits as well, and its home button leaves.
    world.PressBack();
    ASSERT_TRUE(world.IsOpen(UI::WindowTypes::PausePanel()));
    world.Seconds(0.4);
    for (const char* name : {"Panel", "ButtonResume", "ButtonRestart", "ButtonHome", "ButtonSound", "ButtonMusic"}) {
        ExpectInside(Box(world.Get(name)), safe, shape + " pause: " + name);
    }
    ExpectNotchBandsEmpty(shape + " pause");
    world.Screenshot("pause_" + shape + ".png");
    world.Click("ButtonHome");

    FSM::BaseGameFSMObject* endless = Play(GamePlay::GameMode::Endless());
    ASSERT_NE(endless, nullptr);
    CheckHud(*endless, shape + " endless");
    world.Screenshot("hud_endless_" + shape + ".png");
    world.PressBack();
    world.Click("ButtonHome");

    world.Click("ButtonPlayEndless");
    ASSERT_TRUE(world.IsOpen(UI::WindowTypes::ContinueGame()));
    for (const char* name : {"Panel", "ButtonYes", "ButtonCancel", "ButtonClose"}) {
        ExpectInside(Box(world.Get(name)), safe, shape + " continue: " + name);
    }
    world.Screenshot("continue_" + shape + ".png");
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenLayoutTest,
                         ::testing::Values(Shape{750, 1334, false, "750x1334"}, Shape{1080, 2340, true, "1080x2340_notch"},
                                           Shape{1334, 750, false, "1334x750"}),
                         [](const ::testing::TestParamInfo<Shape>& shape) { return shape.param.Name; });

}  // namespace
}  // namespace Tessera::Tests
