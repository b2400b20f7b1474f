#pragma once

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"
#include "game/view/IInputController.h"

#include <cstdint>
#include <unordered_map>

namespace Engine {
class Input;
}

namespace Tessera::View {

// The scene component behind IInputController. Each frame it reads the
// engine's raw touches; a frame in which the pointer or any touch in progress
// is over a user-interface element is ignored entirely, so a touch on a button
// is never taken for a press or a swipe, not even when it ends. Nothing in the
// game listens to it: the board is played through its cell views.
class InputController final : public Engine::Component, public IInputController {
public:
    // Degrees from straight up within which an ending touch is no swipe.
    static constexpr float MinAngle = 30.0F;
    // Engine seconds a touch must be held still to count as a press.
    static constexpr double StationaryPressSeconds = 0.05;

    void EnableInput(bool isEnable) override { _isEnabled = isEnable; }
    PressEvent& Press() override { return _press; }
    SwipeEvent& Swipe() override { return _swipe; }

    // Where a touch that ended with this last-frame movement swipes; Undefined within MinAngle of straight up (or without movement).
    static SwipeDirection Recognise(Engine::Vector2 lastMovement);

protected:
    void Update() override;

private:
    struct TouchData {
        Engine::Vector2 FirstTouchPosition;
        double FirstTouchTime = 0.0;
    };

    Engine::Input* GetInput() const;
    bool IsOverUserInterface(const Engine::Input& input) const;

    std::unordered_map<std::int64_t, TouchData> _firstTouchData;
    PressEvent _press;
    SwipeEvent _swipe;
    int _lastTouchCount = 0;
    bool _isEnabled = false;
};

}  // namespace Tessera::View
