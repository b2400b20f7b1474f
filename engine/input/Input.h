#pragma once

#include "engine/core/Vector2.h"

#include <cstdint>
#include <vector>

namespace Engine {

// The keys the game reads. The platform maps more than one key (and a game
// controller's buttons) onto these: W A S D are the arrows, the controller's
// d-pad the arrows, its A Return, its B Escape, its shoulders F and C and its Y Tab;
// Ctrl+V and a keyboard's own paste key are Paste.
enum class KeyCode { Unknown = 0, Escape, Backspace, Return, Space, Left, Right, Up, Down, F, C, Tab, Paste, H, R };

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// One finger as the frame sees it. Positions are screen pixels from the bottom left, y up.
struct Touch {
    std::int64_t FingerId = 0;
    Vector2 Position;
    Vector2 DeltaPosition;  // movement since the previous frame
    TouchPhase Phase = TouchPhase::Began;
};

// What the platform (or a test) reports between two frames, in order.
struct InputEvent {
    // PointerCancel: the pointer's finger was cancelled by the system; it is up, but released by no one.
    enum class Kind { PointerDown, PointerMove, PointerUp, PointerCancel, FingerDown, FingerMove, FingerUp, FingerCancel, KeyDown, KeyUp };

    Kind Type = Kind::PointerMove;
    Vector2 Position;  // screen pixels, bottom left, y up
    std::int64_t FingerId = 0;
    KeyCode Key = KeyCode::Unknown;
    // A key that stands for a game controller's button (the HUD then names the button, not the key).
    bool IsFromController = false;
};

// The pointer (the mouse, or the one finger tracked), raw touches and keys,
// frame by frame. Events are queued as they arrive and applied together at
// the start of a frame (BeginFrame), so every component of that frame sees
// the same state. The mouse and the tracked finger are one pointer: while a
// finger is down the mouse is ignored. With multi-touch off (the default) the
// first finger down is the only one reported anywhere until it lifts.
class Input final {
public:
    // A press and release between two frames reach the frame as both; a touch
    // that began and ended between frames ends on the frame after it began.
    void Push(const InputEvent& event) { _queue.push_back(event); }

    // The same, spelled for tests and tools (positions in screen pixels, y up).
    void PushPointerDown(Vector2 position) { Push({InputEvent::Kind::PointerDown, position}); }
    void PushPointerMove(Vector2 position) { Push({InputEvent::Kind::PointerMove, position}); }
    void PushPointerUp(Vector2 position) { Push({InputEvent::Kind::PointerUp, position}); }
    void PushPointerCancel(Vector2 position) { Push({InputEvent::Kind::PointerCancel, position}); }
    void PushFingerDown(std::int64_t finger, Vector2 position) { Push({InputEvent::Kind::FingerDown, position, finger}); }
    void PushFingerMove(std::int64_t finger, Vector2 position) { Push({InputEvent::Kind::FingerMove, position, finger}); }
    void PushFingerUp(std::int64_t finger, Vector2 position) { Push({InputEvent::Kind::FingerUp, position, finger}); }
    void PushFingerCancel(std::int64_t finger, Vector2 position) { Push({InputEvent::Kind::FingerCancel, position, finger}); }
    void PushKeyDown(KeyCode key) { Push({InputEvent::Kind::KeyDown, {}, 0, key}); }
    void PushKeyUp(KeyCode key) { Push({InputEvent::Kind::KeyUp, {}, 0, key}); }

    // Applies what was queued since the last frame. The pointer transitions of
    // this frame, in order, are then in PointerEvents().
    void BeginFrame();

    // The pointer's transitions this frame: each press, move and release (or
    // cancellation) in the order they happened. The event system delivers them.
    const std::vector<InputEvent>& PointerEvents() const { return _pointerEvents; }
    Vector2 PointerPosition() const { return _pointerPosition; }
    bool IsPointerDown() const { return _isPointerDown; }
    bool WasPointerPressedThisFrame() const { return _pressedThisFrame; }
    bool WasPointerReleasedThisFrame() const { return _releasedThisFrame; }

    int TouchCount() const { return static_cast<int>(_touches.size()); }
    // Out-of-range indices give a default touch.
    Touch GetTouch(int index) const;
    const std::vector<Touch>& Touches() const { return _touches; }
    bool IsMultiTouchEnabled() const { return _isMultiTouchEnabled; }
    void SetMultiTouchEnabled(bool enabled) { _isMultiTouchEnabled = enabled; }
    // Desktop testing of touch code: the mouse reports a touch (finger id -1) too.
    bool IsMouseSimulatingTouch() const { return _isMouseSimulatingTouch; }
    void SetMouseSimulatingTouch(bool simulate) { _isMouseSimulatingTouch = simulate; }

    // Down or up in this frame; held since an earlier frame.
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    bool GetKey(KeyCode key) const;
    // A press that one part of the game has answered reads as no press for
    // the others in the rest of this frame (a window's button over the board).
    void ConsumeKeyDown(KeyCode key);
    // Whether the player plays by keys (or a controller) rather than the
    // pointer: a key pressed since the last pointer press or touch.
    bool IsKeyboardInUse() const { return _isKeyboardInUse; }
    // Whether the last key pressed was a game controller's button.
    bool IsControllerInUse() const { return _isControllerInUse; }

private:
    static constexpr std::int64_t MouseFinger = -1;
    // The last key's value, plus one: a key added at the end is counted with it.
    static constexpr int KeyCount = static_cast<int>(KeyCode::R) + 1;

    struct FingerState {
        std::int64_t Id;
        Vector2 Position;
        Vector2 PreviousPosition;
        bool HasBegun;  // reported as Began already
        bool HasEnded;
        bool IsCanceled;
        bool IsFresh;  // began this frame
    };

    void ApplyPointer(const InputEvent& event);
    void ApplyFinger(const InputEvent& event);
    void FingerDown(std::int64_t id, Vector2 position);
    void FingerMove(std::int64_t id, Vector2 position);
    void FingerUp(std::int64_t id, Vector2 position, bool isCanceled);
    FingerState* FindFinger(std::int64_t id);

    std::vector<InputEvent> _queue;
    std::vector<InputEvent> _pointerEvents;
    Vector2 _pointerPosition;
    bool _isPointerDown = false;
    bool _pressedThisFrame = false;
    bool _releasedThisFrame = false;
    bool _isPointerFromFinger = false;
    std::int64_t _pointerFinger = 0;

    std::vector<FingerState> _fingers;
    std::vector<Touch> _touches;
    bool _isMultiTouchEnabled = false;
    bool _isMouseSimulatingTouch = false;

    bool _keysHeld[KeyCount] = {};
    bool _keysDown[KeyCount] = {};
    bool _keysUp[KeyCount] = {};
    bool _isKeyboardInUse = false;
    bool _isControllerInUse = false;
};

}  // namespace Engine
