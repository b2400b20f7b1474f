/*
 * Turns the frame's touches into press and swipe events. Update returns early while input is off,
 * no input is available or the user interface is under a pointer. Otherwise it walks the touches
 * and keeps, per finger id, where and when each one began. A touch without such a record raises
 * nothing, so the later phases depend on a Began that was processed. Recognise picks the swipe
 * from the movement of the ending touch.
 */
#include "game/view/InputController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace Tessera::View {

SwipeDirection InputController::Recognise(Engine::Vector2 lastMovement) {
    const float length = std::hypot(lastMovement.X, lastMovement.Y);
    // Guards the division below; a touch that ends without movement has no direction.
    if (length <= 0.0F) {
        return SwipeDirection::Undefined;
    }
    // The angle to the up direction (0, 1).
    const float degrees = std::acos(std::clamp(lastMovement.Y / length, -1.0F, 1.0F)) * 180.0F / std::numbers::pi_v<float>;
    // Up stays reachable between 30 and 45 degrees: (3, 4) has length 5 and an angle of about
    // 36.9, giving Up, while (1, 4) at about 14 gives Undefined.
    if (degrees <= MinAngle) {
        return SwipeDirection::Undefined;
    }
    if (std::abs(lastMovement.X) > std::abs(lastMovement.Y)) {
        return lastMovement.X < 0.0F ? SwipeDirection::Left : SwipeDirection::Right;
    }
    return lastMovement.Y < 0.0F ? SwipeDirection::Down : SwipeDirection::Up;
}

Engine::Input* InputController::GetInput() const {
    Engine::EventSystem* events = Engine::EventSystem::Of(GetScene());
    return events ? &events->GetInput() : nullptr;
}

bool InputController::IsOverUserInterface(const Engine::Input& input) const {
    const Engine::EventSystem* events = Engine::EventSystem::Of(GetScene());
    if (!events) {
        return false;
    }
    if (events->IsPointerOverUserInterface()) {
        return true;
    }
    for (const Engine::Touch& touch : input.Touches()) {
        if (touch.Phase != Engine::TouchPhase::Ended && events->IsPointerOverUserInterface(touch.Position)) {
            return true;
        }
    }
    return false;
}

void InputController::Update() {
    const Engine::Input* input = GetInput();
    if (!_isEnabled || !input || IsOverUserInterface(*input)) {
        return;
    }
    // Only changes of the count: a line per frame would flood the log while a finger rests.
    if (input->TouchCount() != _lastTouchCount) {
        _lastTouchCount = input->TouchCount();
        Engine::Log::Info("touches " + std::to_string(_lastTouchCount));
    }
    const double now = GetScene().GetTime().TimeSinceStart();
    for (const Engine::Touch& touch : input->Touches()) {
        const auto found = _firstTouchData.find(touch.FingerId);
        switch (touch.Phase) {
        case Engine::TouchPhase::Began:
            // A finger id already on record keeps its first position and time.
            if (found == _firstTouchData.end()) {
                _firstTouchData.emplace(touch.FingerId, TouchData{touch.Position, now});
            }
            break;
        case Engine::TouchPhase::Stationary:
            // Time runs from the touch's beginning, not from when it came to rest, so a finger
            // that moved for longer than the limit raises a press on its first still frame, with
            // its starting position.
            if (found != _firstTouchData.end() && now - found->second.FirstTouchTime > StationaryPressSeconds) {
                _press.Raise(*this, false, found->second.FirstTouchPosition);
            }
            break;
        case Engine::TouchPhase::Ended:
            if (found != _firstTouchData.end()) {
                // Copied first, since erasing invalidates found and the press still needs the
                // position.
                const Engine::Vector2 first = found->second.FirstTouchPosition;
                _firstTouchData.erase(found);
                if (const SwipeDirection direction = Recognise(touch.DeltaPosition); direction != SwipeDirection::Undefined) {
                    _swipe.Raise(*this, direction);
                }
                _press.Raise(*this, false, first);
            }
            break;
        case Engine::TouchPhase::Canceled:
            if (found != _firstTouchData.end()) {
                const Engine::Vector2 first = found->second.FirstTouchPosition;
                _firstTouchData.erase(found);
                _press.Raise(*this, false, first);
            }
            Engine::Log::Info("CANCELED");
            break;
        case Engine::TouchPhase::Moved:
            break;
        }
    }
}

}  // namespace Tessera::View
