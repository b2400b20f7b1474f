/*
 * Shows or hides its own object and keeps the label's text in step. The label is held by handle,
 * so with none set the notice still appears and vanishes, just without a text.
 */
#include "game/ui/UISpinner.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"

namespace Tessera::UI {

void UISpinner::SetLabel(Engine::Label* label) {
    _text = label ? label->GetHandle<Engine::Label>() : Engine::Handle<Engine::Label>();
}

void UISpinner::Show(std::string text) {
    if (Engine::Label* label = _text.Get()) {
        label->SetText(std::move(text));
    }
    GetGameObject().SetActive(true);
}

void UISpinner::Hide() {
    if (Engine::Label* label = _text.Get()) {
        label->SetText({});
    }
    GetGameObject().SetActive(false);
}

bool UISpinner::IsShown() const {
    return GetGameObject().IsActiveSelf();
}

}  // namespace Tessera::UI
