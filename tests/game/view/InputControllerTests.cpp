/*
 * Feeds finger events to an InputController on a real screen, steps frames, and compares the
 * presses and swipes it raised with the expected ones. Handlers subscribed in SetUp turn each
 * event into a short string in `events`, so kind, order and position are checked in one
 * comparison. Input starts switched off, so a test has to call EnableInput(true) before a touch
 * can raise anything.
 */
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/view/InputController.h"
#include "tests/game/flow/PlayWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Tessera::Tests::PlayWorld;
using Tessera::View::InputController;
using Tessera::View::SwipeDirection;

// The recogniser on an engine screen with no game, and a user-interface
// panel over screen pixels x 0..100, y 0..100 (from the bottom left).
class InputControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here also skips the test body, which would otherwise use a null
        // controller.
        ASSERT_TRUE(world.IsStarted());
        auto& canvas = world.World().CreateGameObject("canvas");
        canvas.AddComponent<Engine::Canvas>();
        auto& panel = world.World().CreateGameObject("panel", &canvas);
        auto& rect = panel.AddComponent<Engine::RectTransform>();
        // Both anchors sit on one point, so the size delta is the whole size, and the corner pivot
        // makes the panel grow up and right from 0,0 to 100,100.
        rect.SetAnchors({0.0F, 0.0F}, {0.0F, 0.0F});
        rect.SetPivot({0.0F, 0.0F});
        rect.SetSizeDelta({100.0F, 100.0F});
        panel.AddComponent<Engine::Image>();
        controller = &world.World().CreateGameObject("input").AddComponent<InputController>();
        pressed = controller->Press().Subscribe([this](Tessera::View::IInputController&, bool isPressed, Engine::Vector2 at) {
            // Coordinates are cut to whole pixels and the flag becomes the sixth character: false
            // at 300,400 gives "press 300,400", true gives "press+300,400".
            events.push_back(std::string(isPressed ? "press+" : "press ") + std::to_string(int(at.X)) + "," + std::to_string(int(at.Y)));
        });
        swiped = controller->Swipe().Subscribe([this](Tessera::View::IInputController&, SwipeDirection direction) {
            events.push_back("swipe " + std::to_string(static_cast<int>(direction)));
        });
        world.Frame();
    }

    // A finger down at `from`, and up one frame later moved by `movement`.
    void Flick(Engine::Vector2 from, Engine::Vector2 movement) {
        world.Input().PushFingerDown(1, from);
        world.Frame();
        world.Input().PushFingerUp(1, {from.X + movement.X, from.Y + movement.Y});
        world.Frame();
        // No finger event is pushed for this frame, so a touch reported again after its end would
        // show up as an extra entry.
        world.Frame();
    }

    PlayWorld world;
    InputController* controller = nullptr;
    std::vector<std::string> events;
    // Declared after `events` and `world`, so the subscriptions are destroyed before the things
    // their handlers use.
    Engine::Subscription pressed;
    Engine::Subscription swiped;
};

TEST_F(InputControllerTest, AnEndingTouchSwipesByItsLastMovementThenPresses) {
    controller->EnableInput(true);
    struct Case {
        Engine::Vector2 Movement;
        std::optional<SwipeDirection> Swipe;
    };
    // Angles count from straight up: the first three movements lie at about 85, 95 and 175
    // degrees. The cases place the minimum between 22 and 39 degrees.
    const std::vector<Case> cases = {
        {{-60.0F, 5.0F}, SwipeDirection::Left}, {{60.0F, -5.0F}, SwipeDirection::Right},
        {{5.0F, -60.0F}, SwipeDirection::Down}, {{40.0F, 50.0F}, SwipeDirection::Up},  // 39 degrees from up: a swipe, mostly upward
        {{20.0F, 50.0F}, std::nullopt},                                                // 22 degrees: under the minimum angle
        {{0.0F, 60.0F}, std::nullopt},                                                 // straight up
        {{0.0F, 0.0F}, std::nullopt},                                                  // no movement at all
    };
    for (const Case& flick : cases) {
        SCOPED_TRACE(std::to_string(flick.Movement.X) + "," + std::to_string(flick.Movement.Y));
        events.clear();
        Flick({300.0F, 400.0F}, flick.Movement);
        std::vector<std::string> expected;
        if (flick.Swipe) {
            expected.push_back("swipe " + std::to_string(static_cast<int>(*flick.Swipe)));
        }
        // The press comes with or without a swipe, and at the point where the finger went down:
        // the first case lifts at 240,405 yet still reports 300,400.
        expected.emplace_back("press 300,400");
        EXPECT_EQ(events, expected);
    }
}

TEST_F(InputControllerTest, ATouchHeldStillPressesEveryFrameAfterAMoment) {
    controller->EnableInput(true);
    world.Input().PushFingerDown(1, {200.0F, 300.0F});
    world.Frame();
    world.Frame();
    EXPECT_TRUE(events.empty()) << "not yet held past the moment";
    world.Frames(4);
    const std::size_t held = events.size();
    EXPECT_GE(held, 1U);
    world.Frames(5);
    // Comparing the whole list also rules out a skipped frame, a moved position or a swipe. If two
    // presses came in the first six frames, seven are expected here.
    EXPECT_EQ(events, std::vector<std::string>(held + 5, "press 200,300"));
}

TEST_F(InputControllerTest, NothingIsRecognisedOverTheUserInterfaceOrWhileInputIsOff) {
    Flick({300.0F, 400.0F}, {-60.0F, 0.0F});
    EXPECT_TRUE(events.empty()) << "input is off until enabled";

    controller->EnableInput(true);
    Flick({40.0F, 40.0F}, {-30.0F, 0.0F});
    EXPECT_TRUE(events.empty()) << "a touch on the panel, begun and ended there";

    // Begun on the board, ended over the panel: the end is ignored, so is the touch.
    world.Input().PushFingerDown(1, {300.0F, 50.0F});
    world.Frame();
    // The finger crosses onto the panel in a frame of its own, so it later lifts without moving.
    world.Input().PushFingerMove(1, {50.0F, 50.0F});
    world.Frame();
    world.Input().PushFingerUp(1, {50.0F, 50.0F});
    world.Frame();
    EXPECT_TRUE(events.empty());

    controller->EnableInput(false);
    // Nearly the movement that swipes right in the first test, so the silence comes from the
    // switch.
    Flick({300.0F, 400.0F}, {60.0F, 0.0F});
    EXPECT_TRUE(events.empty());
}

}  // namespace
