#include "game/ui/KeyButton.h"

#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

namespace Tessera::UI {

bool KeyButton::IsUncovered() const {
    const Engine::EventSystem* events = Engine::EventSystem::Of(GetScene());
    const Engine::Camera* camera = Engine::Camera::Main(GetScene());
    if (!events || !camera) {
        return false;
    }
    // What the pointer would hit at the button's centre: the button itself or a part of it.
    const Engine::GameObject* hit = events->Raycast(camera->WorldToScreenPoint(GetGameObject().GetTransform().Position()).XY());
    while (hit && hit != &GetGameObject()) {
        hit = hit->Parent();
    }
    return hit != nullptr;
}

void KeyButton::Update() {
    Engine::EventSystem* events = Engine::EventSystem::Of(GetScene());
    if (!events) {
        return;
    }
    Engine::Input& input = events->GetInput();
    const bool isPressed = _key == Engine::KeyCode::Unknown
                               ? input.GetKeyDown(Engine::KeyCode::Return) || input.GetKeyDown(Engine::KeyCode::Space)
                               : input.GetKeyDown(_key);
    if (!isPressed) {
        return;
    }
    Engine::Button* button = GetGameObject().GetComponent<Engine::Button>();
    if (button && button->IsInteractable() && IsUncovered()) {
        // Taken: the board under the window does not take the same press as well.
        input.ConsumeKeyDown(Engine::KeyCode::Return);
        input.ConsumeKeyDown(Engine::KeyCode::Space);
        input.ConsumeKeyDown(_key);
        button->Click();
    }
}

}  // namespace Tessera::UI
