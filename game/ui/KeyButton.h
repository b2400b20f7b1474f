#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace Tessera::UI {

// A button that a key presses too, for a player without a pointer: Space or
// Return (a controller's A) for a window's main answer, F and C (a
// controller's shoulders) for the boosters. Put on the button's object; it
// presses only while the button is shown, can be pressed and has no other
// window over it. In a window with a WindowFocus, Space and Return are the
// focus's: it starts on this button and presses the one in its ring.
class KeyButton final : public Engine::Component {
public:
    // Space and Return.
    KeyButton() = default;
    explicit KeyButton(Engine::KeyCode key) : _key(key) {}

    // Whether the pointer at the object's centre would hit it (or a part of
    // it): no window lies over it.
    static bool IsUncovered(const Engine::GameObject& object);
    // Space and Return rather than a key of its own.
    bool IsConfirming() const { return _key == Engine::KeyCode::Unknown; }

protected:
    void Update() override;

private:
    bool IsFocusPressed() const;

    // Unknown: Space and Return.
    Engine::KeyCode _key = Engine::KeyCode::Unknown;
};

}  // namespace Tessera::UI
