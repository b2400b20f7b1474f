#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace Tessera::UI {

// A window's buttons for a player without a pointer: the arrows (a
// controller's d-pad) move a ring from button to button, Space or Return (a
// controller's A) presses the one in the ring. Put on a window's root; it
// takes the keys only while its window is the one on top (its buttons are
// what the pointer would hit) and shows the ring only while keys are in use.
// The first focus is the window's main answer (its button with a KeyButton),
// so the confirming key does what it did before the arrows were touched. Tab
// (a controller's Y) steps through the buttons in order.
class WindowFocus final : public Engine::Component {
public:
    // Where the arrows and the confirming key are the board's (the tutorial
    // over the game), only Tab moves the ring, and the confirming key presses
    // only a button the ring is on: the main answer, or one Tab went to.
    enum class Keys { All, TabOnly };

    explicit WindowFocus(Keys keys = Keys::All) : _keys(keys) {}

    // The ring: the root's child of this name, moved onto the focused button.
    static constexpr const char* RingName = "FocusRing";
    // How far the ring stands out of the button's edge, in canvas units.
    static constexpr float RingMargin = 14.0F;

    // Builds the ring on a window's root (hidden until keys are used).
    static Engine::GameObject& BuildRing(Engine::GameObject& root);

    // The focused button, or null while the window is not on top.
    Engine::Button* Focused() const;
    // The buttons a press would reach now, in the window's order: none while the window is not on top.
    std::vector<Engine::Button*> Reachable() const;

protected:
    void Awake() override;
    void Update() override;

private:
    // Null for none (only with Keys::TabOnly).
    Engine::Button* MainAnswer(const std::vector<Engine::Button*>& buttons) const;
    // The nearest button from the focus in the arrow's direction; the focus when there is none.
    Engine::Button* Neighbour(const std::vector<Engine::Button*>& buttons, int dx, int dy) const;
    void ShowRing(Engine::Button* on);

    Keys _keys;
    Engine::Handle<Engine::Button> _focused;
    // Found on the root at first; then on the button it rings.
    Engine::Handle<Engine::GameObject> _ring;
};

}  // namespace Tessera::UI
