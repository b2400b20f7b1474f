/*
 * Turns a key press into a click on the button of the same object. Each frame the press passes
 * three gates in turn: no active window focus claims it, the key went down, and the button can be
 * pressed with nothing over its centre. Only then is the key consumed and the button clicked.
 */
#include "game/ui/KeyButton.h"

#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/ui/WindowFocus.h"

namespace Tessera::UI {

// Without an event system or a main camera nothing can be tested, and the answer is false.
bool KeyButton::IsUncovered(const Engine::GameObject& object) {
    const Engine::EventSystem* events = Engine::EventSystem::Of(object.GetScene());
    const Engine::Camera* camera = Engine::Camera::Main(object.GetScene());
    if (!events || !camera) {
        return false;
    }
    // What the pointer would hit at the object's centre: the object itself or a part of it.
    const Engine::GameObject* hit = events->Raycast(camera->WorldToScreenPoint(object.GetTransform().Position()).XY());
    // A hit on a caption inside the button climbs to the button and gives true; a hit on another
    // window climbs past its root to null and gives false.
    while (hit && hit != &object) {
        hit = hit->Parent();
    }
    return hit != nullptr;
}

// The search starts at the parent, so a focus on the button's own object does not count, nor does
// a disabled one.
bool KeyButton::IsFocusPressed() const {
    for (const Engine::GameObject* above = GetGameObject().Parent(); above; above = above->Parent()) {
        if (const WindowFocus* focus = above->GetComponent<WindowFocus>(); focus && focus->IsActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

void KeyButton::Update() {
    Engine::EventSystem* events = Engine::EventSystem::Of(GetScene());
    if (!events || (IsConfirming() && IsFocusPressed())) {
        return;
    }
    Engine::Input& input = events->GetInput();
    const bool isPressed = _key == Engine::KeyCode::Unknown
                               ? input.GetKeyDown(Engine::KeyCode::Return) || input.GetKeyDown(Engine::KeyCode::Space)
                               : input.GetKeyDown(_key);
    if (!isPressed) {
        return;
    }
    // A press that fails these tests is left unconsumed for other readers of the input.
    Engine::Button* button = GetGameObject().GetComponent<Engine::Button>();
    if (button && button->IsInteractable() && IsUncovered(GetGameObject())) {
        // Taken: the board under the window does not take the same press as well.
        input.ConsumeKeyDown(Engine::KeyCode::Return);
        input.ConsumeKeyDown(Engine::KeyCode::Space);
        // Matters for a button with its own key, which the two lines above do not take. All keys
        // are consumed before Click, so its handlers no longer find the press.
        input.ConsumeKeyDown(_key);
        button->Click();
    }
}

}  // namespace Tessera::UI
