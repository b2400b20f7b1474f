#include "engine/input/Input.h"
#include "engine/render/PixelImage.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "game/flow/GameStageFsmObject.h"
#include "game/gameplay/IGamePlayManager.h"
#include "game/messages/BoosterMessages.h"
#include "game/messages/Messages.h"
#include "game/model/IField.h"
#include "game/model/IGameField.h"
#include "game/tutorial/UITutorial.h"
#include "game/ui/WindowTypes.h"
#include "game/view/BoardKeys.h"
#include "game/view/GameView.h"
#include "tests/game/flow/SessionClock.h"
#include "tests/game/ui/GameWindowsWorld.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

// A new player's first game played without a pointer, from the menu through
// the tutorial's guided moves to a merge, the boosters and a lost game: once
// by keys and once by a game controller's buttons, as SDL delivers them.

namespace Tessera::Tests {
namespace {

namespace Msg = Tessera::Messages;
using Engine::KeyCode;

enum class Device { Keyboard, Controller };

class BoardKeysPlay : public ::testing::TestWithParam<Device> {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.IsStarted()) << "the headless platform did not start (its reason is on the log)";
        world.IsNewPlayer = true;
        world.Boot();
        recorder = std::make_unique<MessageRecorder>(world.Bus());
        recorder->Record<Msg::CaptureCellRecord>()
            .Record<Msg::MoveCellRecord>()
            .Record<Msg::DropCellRecord>()
            .Record<Msg::UseBoosterRecord>();
    }

    // One press and release of what stands for the key on the device played.
    void Press(KeyCode key) {
        if (GetParam() == Device::Keyboard) {
            world.Input().PushKeyDown(key);
            world.Frame();
            world.Input().PushKeyUp(key);
            world.Frame();
            return;
        }
        const auto button = [key] {
            switch (key) {
            case KeyCode::Left:
                return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
            case KeyCode::Right:
                return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
            case KeyCode::Up:
                return SDL_CONTROLLER_BUTTON_DPAD_UP;
            case KeyCode::Down:
                return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
            case KeyCode::F:
                return SDL_CONTROLLER_BUTTON_LEFTSHOULDER;
            case KeyCode::C:
                return SDL_CONTROLLER_BUTTON_RIGHTSHOULDER;
            case KeyCode::Escape:
                return SDL_CONTROLLER_BUTTON_B;
            default:
                return SDL_CONTROLLER_BUTTON_A;
            }
        }();
        world.PressControllerButton(button);
    }
    void Press(KeyCode key, int times) {
        for (int i = 0; i < times; ++i) {
            Press(key);
        }
    }

    std::string BalloonText() {
        Engine::GameObject* balloon = world.Find("Balloon");
        return balloon ? balloon->FindChild("Text")->GetComponent<Engine::Label>()->Text() : std::string("(no balloon)");
    }
    const Model::Field::IField& Field() { return stage->GamePlayManager()->GameField().Field(); }
    int ValueAt(int index) {
        const auto cell = Field().GetCell(index);
        return cell ? cell->Value() : 0;
    }
    View::GameView& Board() { return dynamic_cast<View::GameView&>(*stage->GameView()); }
    View::BoardKeys* Keys() { return world.World().FindObjectOfType<View::BoardKeys>(); }
    int CursorIndex() {
        const View::BoardKeys* keys = Keys();
        return keys ? Field().Config().GetIndex(keys->Cursor()) : -1;
    }
    // Moves the cursor to a cell by the arrows.
    void CursorTo(int index) {
        const Model::Field::CellCoords from = Field().GetIndices(CursorIndex());
        const Model::Field::CellCoords to = Field().GetIndices(index);
        Press(to.X < from.X ? KeyCode::Left : KeyCode::Right, std::abs(to.X - from.X));
        Press(to.Y < from.Y ? KeyCode::Up : KeyCode::Down, std::abs(to.Y - from.Y));
        ASSERT_EQ(CursorIndex(), index);
    }
    Engine::GameObject* Ring() {
        View::BoardKeys* keys = Keys();
        return keys ? keys->GetGameObject().FindChild(View::BoardKeys::RingName) : nullptr;
    }

    GameWindowsWorld world{750, 1334};
    std::unique_ptr<MessageRecorder> recorder;
    FSM::GameStageFsmObject* stage = nullptr;
};

TEST_P(BoardKeysPlay, ANewPlayerPlaysTheTutorialAndAGameToItsEndWithoutAPointer) {
    // The menu's one way in, by the confirming key.
    ASSERT_NE(world.Find("ButtonPlayTutorial"), nullptr);
    Press(KeyCode::Return);
    world.Seconds(0.5);
    stage = world.Root().Fsm().CurrentStateAs<FSM::GameStageFsmObject>();
    ASSERT_NE(stage, nullptr) << "the confirming key started the tutorial";

    // The words name the keys, and the confirming key goes on.
    EXPECT_EQ(BalloonText(), "Welcome to Tessera! Every piece carries a number. Space or Enter: Next.");
    Press(KeyCode::Return);
    EXPECT_EQ(BalloonText(), "The arrow keys move the frame. Space takes a piece: move it onto an equal one and the two merge.");
    world.Seconds(3.5);

    // The cursor is drawn over its cell; the guided merge of the 3 at 74 onto the 3 at 75.
    ASSERT_NE(Ring(), nullptr);
    EXPECT_TRUE(Ring()->IsActiveSelf()) << "the ring shows while the player plays by keys";
    {
        // The ring is drawn: its yellow edge lies on the cursor's cell, left of the piece's centre.
        world.Seconds(0.2);
        world.Screenshot("board_keys_cursor.png");
        const Engine::PixelImage pixels = world.Pixels();
        const Engine::Vector3 centre = Board().CellWorldPosition(CursorIndex());
        const float half = Board().CellWorldPosition(1).X - Board().CellWorldPosition(0).X;
        const Engine::Vector2 edge = world.ToScreen({centre.X - half * 0.445F * 1.1F, centre.Y, 0.0F});
        const std::uint32_t pixel = pixels.At(static_cast<int>(edge.X), pixels.Height - 1 - static_cast<int>(edge.Y));
        const int red = static_cast<int>((pixel >> 16) & 0xFF);
        const int green = static_cast<int>((pixel >> 8) & 0xFF);
        const int blue = static_cast<int>(pixel & 0xFF);
        EXPECT_TRUE(red > 200 && green > 170 && blue < 130) << "ring pixel " << red << "," << green << "," << blue;
    }
    CursorTo(73);
    Press(KeyCode::Space);
    EXPECT_FALSE(Board().IsDragging()) << "a locked piece is not picked up";
    CursorTo(74);
    Press(KeyCode::Space);
    ASSERT_TRUE(Board().IsDragging());
    EXPECT_EQ(recorder->All<Msg::CaptureCellRecord>().size(), 1U) << "the take is the pointer's own record";
    Press(KeyCode::Right);
    world.Seconds(1.0);
    EXPECT_EQ(ValueAt(75), 4) << "the two 3s made a 4";
    EXPECT_EQ(ValueAt(74), 0);
    EXPECT_FALSE(Board().IsDragging()) << "the merge ended the hold";
    EXPECT_EQ(CursorIndex(), 75) << "the cursor followed the block into the merge";
    EXPECT_FALSE(recorder->All<Msg::MoveCellRecord>().empty()) << "the move is the pointer's own record";

    // A drop onto an equal piece below: the 2 at 70 taken, moved a cell left and dropped falls onto the 2 at 77.
    EXPECT_EQ(BalloonText(), "Take a piece with Space and drop it with Space over an equal one below: they merge on their own.");
    world.Seconds(3.5);
    Tutorial::UITutorial* overlay = world.World().FindObjectOfType<Tutorial::UITutorial>();
    ASSERT_NE(overlay, nullptr);
    ASSERT_EQ(overlay->Path().size(), 2U);
    const int from = 70;
    ASSERT_EQ(ValueAt(from), 2);
    CursorTo(from);
    Press(KeyCode::Return);
    ASSERT_TRUE(Board().IsDragging());
    Press(KeyCode::Left);
    Press(KeyCode::Return);
    world.Seconds(1.0);
    EXPECT_FALSE(Board().IsDragging());
    EXPECT_EQ(ValueAt(77), 3) << "the 2 dropped onto the 2 below";
    EXPECT_FALSE(recorder->All<Msg::DropCellRecord>().empty());

    // The messages that need only the confirming key, the boosters' naming their keys.
    for (int i = 0; i < 3; ++i) {
        Press(KeyCode::Return);
    }
    EXPECT_EQ(BalloonText(), "Stuck? Press F to freeze the rising lines, C to clear the three bottom lines.");
    Press(KeyCode::Return);
    Press(KeyCode::Return);
    world.Seconds(1.0);
    ASSERT_FALSE(world.Root().TutorialManager().IsActiveTutorial()) << "the tutorial ended";

    // The boosters by their keys, as their buttons are pressed.
    recorder->Clear();
    Press(KeyCode::F);
    world.Seconds(0.5);
    Press(KeyCode::C);
    world.Seconds(1.0);
    ASSERT_EQ(recorder->All<Msg::UseBoosterRecord>().size(), 2U);

    // Left alone, the lines fill the board: the game is lost.
    for (int i = 0; i < 80 && !stage->IsLost(); ++i) {
        Tessera::Tests::SpawnNow(*stage);
        world.Seconds(0.3);
    }
    EXPECT_TRUE(stage->IsLost());
}

INSTANTIATE_TEST_SUITE_P(Devices, BoardKeysPlay, ::testing::Values(Device::Keyboard, Device::Controller),
                         [](const ::testing::TestParamInfo<Device>& device) {
                             return device.param == Device::Keyboard ? "Keys" : "Controller";
                         });

}  // namespace
}  // namespace Tessera::Tests
