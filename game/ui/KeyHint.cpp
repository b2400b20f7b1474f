/*
 * Each frame, shows or hides the hint child by whether keys are in use and gives its label the
 * name for the device in hand. A missing child or event system leaves everything as it was.
 */
#include "game/ui/KeyHint.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"

namespace Tessera::UI {

void KeyHint::Update() {
    Engine::GameObject* hint = GetGameObject().FindChild(HintName);
    const Engine::EventSystem* events = Engine::EventSystem::Of(GetScene());
    if (!hint || !events) {
        return;
    }
    const Engine::Input& input = events->GetInput();
    hint->SetActive(input.IsKeyboardInUse());
    if (Engine::Label* label = hint->GetComponentInChildren<Engine::Label>(true)) {
        const std::string& name = input.IsControllerInUse() ? _controllerName : _keyName;
        // Sets the text only when the device's name differs, not every frame.
        if (label->Text() != name) {
            label->SetText(name);
        }
    }
}

}  // namespace Tessera::UI
