/*
 * Forwards the window's settings to the button, background and label it was given. SetParts stores
 * a handle for each, and a null part becomes an empty handle, which the setters skip.
 */
#include "game/ui/UIButton.h"

namespace Tessera::UI {

void UIButton::SetParts(Engine::Button* button, Engine::Image* background, Engine::Label* text) {
    _button = button ? button->GetHandle<Engine::Button>() : Engine::Handle<Engine::Button>();
    _background = background ? background->GetHandle<Engine::Image>() : Engine::Handle<Engine::Image>();
    _text = text ? text->GetHandle<Engine::Label>() : Engine::Handle<Engine::Label>();
}

void UIButton::SetInteractable(bool interactable) {
    if (Engine::Button* button = _button.Get()) {
        button->SetInteractable(interactable);
    }
}

void UIButton::SetColor(Engine::Color color) {
    if (Engine::Image* background = _background.Get()) {
        background->SetColor(color);
    }
}

void UIButton::SetText(std::string text) {
    if (Engine::Label* label = _text.Get()) {
        label->SetText(std::move(text));
    }
}

}  // namespace Tessera::UI
