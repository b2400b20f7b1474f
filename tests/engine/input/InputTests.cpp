/*
 * Checks how queued input events become the state of one frame. The Push calls record what a
 * device reports, BeginFrame turns the recorded events into touches, pointer events and key
 * states, and the queries then answer for that frame. Hence a push is followed by BeginFrame
 * before its effect is asserted. Touches show one phase per frame, while pointer and key presses
 * can start and end in the same one.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Engine::Input;
using Engine::TouchPhase;
using Engine::Vector2;

// Collects the phases in touch order, so one comparison checks both how many touches there are and
// the phase of each.
std::vector<TouchPhase> Phases(const Input& input) {
    std::vector<TouchPhase> phases;
    for (const auto& touch : input.Touches()) {
        phases.push_back(touch.Phase);
    }
    return phases;
}

TEST(InputTouches, AFingerGoesThroughItsPhasesOneFrameAtATime) {
    Input input;
    input.PushFingerDown(7, {10.0F, 10.0F});
    input.BeginFrame();
    EXPECT_EQ(Phases(input), std::vector<TouchPhase>{TouchPhase::Began});

    input.BeginFrame();
    EXPECT_EQ(Phases(input), std::vector<TouchPhase>{TouchPhase::Stationary});

    // From (10, 10) to (14, 7) gives the delta (4, -3), measured from the previous frame's
    // position.
    input.PushFingerMove(7, {14.0F, 7.0F});
    input.BeginFrame();
    ASSERT_EQ(Phases(input), std::vector<TouchPhase>{TouchPhase::Moved});
    EXPECT_EQ(input.GetTouch(0).DeltaPosition, (Vector2{4.0F, -3.0F}));

    // The move and the release fall in one frame: only Ended is shown, and its delta spans both,
    // from (14, 7) to (20, 9), which is (6, 2). Counting from the last move alone would give (0,
    // 2).
    input.PushFingerMove(7, {20.0F, 7.0F});
    input.PushFingerUp(7, {20.0F, 9.0F});
    input.BeginFrame();
    ASSERT_EQ(Phases(input), std::vector<TouchPhase>{TouchPhase::Ended});
    // The end reports the movement of the touch's last frame.
    EXPECT_EQ(input.GetTouch(0).DeltaPosition, (Vector2{6.0F, 2.0F}));

    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST(InputTouches, ATapBetweenTwoFramesBeginsOnOneAndEndsOnTheNext) {
    Input input;
    input.PushFingerDown(1, {5.0F, 5.0F});
    // A touch shows one phase per frame, so the release is held back until Began has been seen for
    // a frame; otherwise code that polls touches would miss the tap.
    input.PushFingerUp(1, {5.0F, 5.0F});
    input.BeginFrame();
    EXPECT_EQ(Phases(input), std::vector<TouchPhase>{TouchPhase::Began});
    input.BeginFrame();
    EXPECT_EQ(Phases(input), std::vector<TouchPhase>{TouchPhase::Ended});
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST(InputTouches, WithMultiTouchOffOnlyTheFirstFingerExists) {
    Input input;
    input.PushFingerDown(1, {5.0F, 5.0F});
    // Multi-touch is off by default, so finger 2 is ignored while finger 1 is down, and so is its
    // move.
    input.PushFingerDown(2, {50.0F, 50.0F});
    input.PushFingerMove(2, {60.0F, 50.0F});
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).FingerId, 1);

    input.SetMultiTouchEnabled(true);
    // Turning it on does not bring back finger 2, whose press was dropped earlier: the two touches
    // are fingers 1 and 3.
    input.PushFingerDown(3, {70.0F, 70.0F});
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(5).FingerId, 0) << "an index out of range gives a default touch";
}

TEST(InputPointer, TheFirstFingerIsThePointerAndTheMouseWaitsWhileItIsDown) {
    Input input;
    input.PushFingerDown(4, {30.0F, 40.0F});
    input.PushPointerMove({300.0F, 300.0F});  // the mouse, ignored while the finger holds the pointer
    input.BeginFrame();
    EXPECT_TRUE(input.IsPointerDown());
    EXPECT_TRUE(input.WasPointerPressedThisFrame());
    EXPECT_EQ(input.PointerPosition(), (Vector2{30.0F, 40.0F}));

    input.PushFingerUp(4, {35.0F, 40.0F});
    // Accepted because the finger's release comes before it in the queue; in the reverse order the
    // mouse press would arrive while the finger still holds the pointer.
    input.PushPointerDown({300.0F, 300.0F});
    input.BeginFrame();
    // Released by the finger, then pressed by the mouse, in the order they came.
    ASSERT_EQ(input.PointerEvents().size(), 2U);
    EXPECT_EQ(input.PointerEvents()[0].Type, Engine::InputEvent::Kind::PointerUp);
    EXPECT_EQ(input.PointerEvents()[1].Type, Engine::InputEvent::Kind::PointerDown);
    EXPECT_EQ(input.PointerPosition(), (Vector2{300.0F, 300.0F}));
    EXPECT_TRUE(input.IsPointerDown());
}

TEST(InputPointer, AClickBetweenTwoFramesReachesTheFrameAsPressAndRelease) {
    Input input;
    input.PushPointerDown({1.0F, 2.0F});
    input.PushPointerUp({1.0F, 2.0F});
    input.PushPointerUp({1.0F, 2.0F});  // a release without a press is not one
    input.BeginFrame();
    EXPECT_TRUE(input.WasPointerPressedThisFrame());
    EXPECT_TRUE(input.WasPointerReleasedThisFrame());
    EXPECT_FALSE(input.IsPointerDown());
    EXPECT_EQ(input.PointerEvents().size(), 2U);
    input.BeginFrame();
    EXPECT_TRUE(input.PointerEvents().empty());
    EXPECT_FALSE(input.WasPointerReleasedThisFrame());
}

TEST(InputKeys, DownAndUpLastOneFrameWhileHeldLastsUntilReleased) {
    Input input;
    input.PushKeyDown(Engine::KeyCode::Escape);
    input.PushKeyDown(Engine::KeyCode::Escape);  // a repeat is not a second press
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyDown(Engine::KeyCode::Escape));
    EXPECT_TRUE(input.GetKey(Engine::KeyCode::Escape));
    EXPECT_FALSE(input.GetKeyDown(Engine::KeyCode::Backspace));

    input.BeginFrame();
    EXPECT_FALSE(input.GetKeyDown(Engine::KeyCode::Escape));
    EXPECT_TRUE(input.GetKey(Engine::KeyCode::Escape));

    // Escape was held across frames and only reports its release. Backspace goes down and up
    // between two frames and reports both in the same one, unlike a tap, which is spread over two.
    input.PushKeyUp(Engine::KeyCode::Escape);
    input.PushKeyDown(Engine::KeyCode::Backspace);
    input.PushKeyUp(Engine::KeyCode::Backspace);
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyUp(Engine::KeyCode::Escape));
    EXPECT_FALSE(input.GetKey(Engine::KeyCode::Escape));
    EXPECT_TRUE(input.GetKeyDown(Engine::KeyCode::Backspace));
    EXPECT_TRUE(input.GetKeyUp(Engine::KeyCode::Backspace));
    EXPECT_FALSE(input.GetKeyDown(Engine::KeyCode::Unknown));

    // A press answered by one part of the frame is none for the rest of it; the key stays held.
    input.PushKeyDown(Engine::KeyCode::Return);
    input.BeginFrame();
    input.ConsumeKeyDown(Engine::KeyCode::Return);
    EXPECT_FALSE(input.GetKeyDown(Engine::KeyCode::Return));
    EXPECT_TRUE(input.GetKey(Engine::KeyCode::Return));
}

// Whoever plays by keys sees the keys' cursor and words until the pointer or a finger is used again.
TEST(InputKeys, AKeyPutsTheKeyboardInUseUntilThePointerOrAFingerPresses) {
    Engine::Input input;
    EXPECT_FALSE(input.IsKeyboardInUse());
    input.PushKeyDown(Engine::KeyCode::Left);
    input.BeginFrame();
    EXPECT_TRUE(input.IsKeyboardInUse());
    input.PushPointerMove({5.0F, 5.0F});  // a mouse that only moves is no choice of the player's
    input.BeginFrame();
    EXPECT_TRUE(input.IsKeyboardInUse());
    input.PushPointerDown({5.0F, 5.0F});
    input.BeginFrame();
    EXPECT_FALSE(input.IsKeyboardInUse());
    input.PushKeyDown(Engine::KeyCode::F);
    input.BeginFrame();
    EXPECT_TRUE(input.IsKeyboardInUse());
    input.PushFingerDown(3, {1.0F, 1.0F});
    input.BeginFrame();
    EXPECT_FALSE(input.IsKeyboardInUse());
}

TEST(InputTouches, TheMouseCanStandInForAFingerOnTheDesktop) {
    Input input;
    // With simulation on, the mouse feeds both views: the touch list goes through Began and Ended
    // while the pointer state still follows the press.
    input.SetMouseSimulatingTouch(true);
    input.PushPointerDown({10.0F, 10.0F});
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).Phase, TouchPhase::Began);
    EXPECT_TRUE(input.IsPointerDown());
    input.PushPointerUp({10.0F, 10.0F});
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).Phase, TouchPhase::Ended);
    EXPECT_FALSE(input.IsPointerDown());
}

}  // namespace
