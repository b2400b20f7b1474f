/*
 * Turns the queued platform events into one frame's pointer, touch and key state. BeginFrame
 * clears what belonged to the last frame, replays the queue in order, then builds the touch list
 * from the finger records. Mouse and finger events take separate paths but write the same pointer
 * fields, and _isPointerFromFinger tells which of them owns the pointer. The getters read what
 * BeginFrame left, so it must run first in each frame.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace Engine {

namespace {

int KeyIndex(KeyCode key) {
    return static_cast<int>(key);
}

}  // namespace

Input::FingerState* Input::FindFinger(std::int64_t id) {
    for (FingerState& finger : _fingers) {
        // Ended fingers are passed over, so an id that lifts and lands again within one frame gets
        // a second record while the first still reports its end. The result points into _fingers
        // and is good only until that vector changes.
        if (finger.Id == id && !finger.HasEnded) {
            return &finger;
        }
    }
    return nullptr;
}

void Input::BeginFrame() {
    _pointerEvents.clear();
    _pressedThisFrame = false;
    _releasedThisFrame = false;
    std::fill(std::begin(_keysDown), std::end(_keysDown), false);
    std::fill(std::begin(_keysUp), std::end(_keysUp), false);

    // Fingers whose end the last frame reported are gone; the others start the frame where they were.
    std::erase_if(_fingers, [](const FingerState& finger) { return finger.HasEnded && finger.HasBegun && !finger.IsFresh; });
    // Must follow the erase above, which needs last frame's IsFresh. A touch that began and ended
    // in frame 1 is kept by that flag, reports Ended in frame 2 and is erased in frame 3.
    for (FingerState& finger : _fingers) {
        finger.PreviousPosition = finger.Position;
        finger.IsFresh = false;
    }

    // The queue is taken whole, so anything pushed from here on waits for the next frame.
    auto queue = std::move(_queue);
    _queue.clear();
    for (const InputEvent& event : queue) {
        switch (event.Type) {
        case InputEvent::Kind::PointerDown:
        case InputEvent::Kind::FingerDown:
            // Any press or touch ends keyboard use, even one that is ignored further down. Moves
            // do not.
            _isKeyboardInUse = false;
            if (event.Type == InputEvent::Kind::PointerDown) {
                ApplyPointer(event);
            } else {
                ApplyFinger(event);
            }
            break;
        case InputEvent::Kind::PointerMove:
        case InputEvent::Kind::PointerUp:
        case InputEvent::Kind::PointerCancel:
            ApplyPointer(event);
            break;
        case InputEvent::Kind::FingerMove:
        case InputEvent::Kind::FingerUp:
        case InputEvent::Kind::FingerCancel:
            ApplyFinger(event);
            break;
        case InputEvent::Kind::KeyDown: {
            const int index = KeyIndex(event.Key);
            // Index 0 is Unknown and is never stored. A repeated down of a held key is ignored, so
            // GetKeyDown reports a press once however long the key stays down.
            if (index > 0 && index < KeyCount && !_keysHeld[index]) {
                _keysHeld[index] = true;
                _keysDown[index] = true;
                _isKeyboardInUse = true;
                _isControllerInUse = event.IsFromController;
            }
            break;
        }
        case InputEvent::Kind::KeyUp: {
            const int index = KeyIndex(event.Key);
            if (index > 0 && index < KeyCount && _keysHeld[index]) {
                // A key tapped between two frames ends with both its down and up flags set and is
                // not held.
                _keysHeld[index] = false;
                _keysUp[index] = true;
            }
            break;
        }
        }
    }

    _touches.clear();
    for (FingerState& finger : _fingers) {
        Touch touch;
        touch.FingerId = finger.Id;
        touch.Position = finger.Position;
        // Tested before HasEnded, so every touch reports Began first. Its delta stays zero, though
        // its position already includes any movement made since it landed.
        if (!finger.HasBegun) {
            // A touch that also ended before this frame still begins now, and ends on the next frame.
            finger.HasBegun = true;
            finger.IsFresh = true;
            touch.Phase = TouchPhase::Began;
        } else if (finger.HasEnded) {
            touch.Phase = finger.IsCanceled ? TouchPhase::Canceled : TouchPhase::Ended;
            touch.DeltaPosition = finger.Position - finger.PreviousPosition;
        } else {
            touch.DeltaPosition = finger.Position - finger.PreviousPosition;
            // Exact comparison: from (10, 10) to (13, 10) is Moved with delta (3, 0), and any
            // difference at all counts as movement.
            touch.Phase = touch.DeltaPosition == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        _touches.push_back(touch);
    }
}

void Input::ApplyPointer(const InputEvent& event) {
    // The simulated touch comes on top of the pointer handling below. Moves and releases with no
    // simulated finger down find no record and do nothing.
    if (_isMouseSimulatingTouch) {
        switch (event.Type) {
        case InputEvent::Kind::PointerDown:
            FingerDown(MouseFinger, event.Position);
            break;
        case InputEvent::Kind::PointerMove:
            FingerMove(MouseFinger, event.Position);
            break;
        default:
            FingerUp(MouseFinger, event.Position, event.Type == InputEvent::Kind::PointerCancel);
            break;
        }
    }
    if (_isPointerFromFinger) {
        return;  // a finger has the pointer
    }
    _pointerPosition = event.Position;
    switch (event.Type) {
    case InputEvent::Kind::PointerDown:
        // A second press while down is dropped, as is a release while up, so presses and releases
        // in the event list alternate. The position has been updated all the same.
        if (_isPointerDown) {
            return;
        }
        _isPointerDown = true;
        _pressedThisFrame = true;
        break;
    case InputEvent::Kind::PointerUp:
    case InputEvent::Kind::PointerCancel:
        if (!_isPointerDown) {
            return;
        }
        _isPointerDown = false;
        _releasedThisFrame = true;
        break;
    default:
        break;
    }
    _pointerEvents.push_back({event.Type, event.Position});
}

void Input::ApplyFinger(const InputEvent& event) {
    switch (event.Type) {
    case InputEvent::Kind::FingerDown:
        FingerDown(event.FingerId, event.Position);
        break;
    case InputEvent::Kind::FingerMove:
        FingerMove(event.FingerId, event.Position);
        break;
    case InputEvent::Kind::FingerUp:
        FingerUp(event.FingerId, event.Position, false);
        break;
    default:
        FingerUp(event.FingerId, event.Position, true);
        break;
    }
}

void Input::FingerDown(std::int64_t id, Vector2 position) {
    if (FindFinger(id)) {
        return;
    }
    // A finger that ended in this same batch no longer counts, so the next one can land in the
    // frame the last one lifted.
    const bool isAnotherDown = std::any_of(_fingers.begin(), _fingers.end(), [](const FingerState& finger) { return !finger.HasEnded; });
    // A refused finger gets no record, so its later moves and its release are ignored too, even
    // after the first finger has lifted.
    if (isAnotherDown && !_isMultiTouchEnabled) {
        return;
    }
    _fingers.push_back({id, position, position, false, false, false, false});
    // The pointer follows the first finger, unless the mouse holds it.
    if (id != MouseFinger && !_isPointerDown && !_isPointerFromFinger) {
        _isPointerFromFinger = true;
        _pointerFinger = id;
        _pointerPosition = position;
        _isPointerDown = true;
        _pressedThisFrame = true;
        _pointerEvents.push_back({InputEvent::Kind::PointerDown, position});
    }
}

void Input::FingerMove(std::int64_t id, Vector2 position) {
    FingerState* finger = FindFinger(id);
    if (!finger) {
        return;
    }
    finger->Position = position;
    if (_isPointerFromFinger && _pointerFinger == id) {
        _pointerPosition = position;
        _pointerEvents.push_back({InputEvent::Kind::PointerMove, position});
    }
}

void Input::FingerUp(std::int64_t id, Vector2 position, bool isCanceled) {
    FingerState* finger = FindFinger(id);
    if (!finger) {
        return;
    }
    finger->Position = position;
    // The record stays in the list, so that the touch can still be reported as ended.
    finger->HasEnded = true;
    finger->IsCanceled = isCanceled;
    if (_isPointerFromFinger && _pointerFinger == id) {
        // Gives the pointer back, so mouse events are heard again from here on.
        _isPointerFromFinger = false;
        _pointerPosition = position;
        _isPointerDown = false;
        _releasedThisFrame = true;
        _pointerEvents.push_back({isCanceled ? InputEvent::Kind::PointerCancel : InputEvent::Kind::PointerUp, position});
    }
}

Touch Input::GetTouch(int index) const {
    if (index < 0 || index >= static_cast<int>(_touches.size())) {
        // A default touch has finger id 0 and phase Began, so check TouchCount() before trusting
        // the phase.
        return {};
    }
    return _touches[static_cast<std::size_t>(index)];
}

bool Input::GetKeyDown(KeyCode key) const {
    const int index = KeyIndex(key);
    return index > 0 && index < KeyCount && _keysDown[index];
}

void Input::ConsumeKeyDown(KeyCode key) {
    if (const int index = KeyIndex(key); index > 0 && index < KeyCount) {
        // Only the down flag is cleared: GetKey and GetKeyUp still answer for this key.
        _keysDown[index] = false;
    }
}

bool Input::GetKeyUp(KeyCode key) const {
    const int index = KeyIndex(key);
    return index > 0 && index < KeyCount && _keysUp[index];
}

bool Input::GetKey(KeyCode key) const {
    const int index = KeyIndex(key);
    // Already true in the frame of the press.
    return index > 0 && index < KeyCount && _keysHeld[index];
}

}  // namespace Engine
