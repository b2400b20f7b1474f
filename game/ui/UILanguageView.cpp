/*
 * Reports a click on a language button as its place in the list, and swaps face sprites so that
 * one place looks chosen.
 */
#include "game/ui/UILanguageView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Tessera::UI {

void UILanguageView::SetParts(Parts parts) {
    _clicks.Dispose();
    _faces.clear();
    _chosenFace = std::move(parts.ChosenFace);
    _otherFace = std::move(parts.OtherFace);
    for (std::size_t i = 0; i < parts.Choices.size(); ++i) {
        const Choice& choice = parts.Choices[i];
        // Pushed for every choice, with a button or without, so that a place in _faces equals the
        // index LanguageClick raises for it.
        _faces.push_back(Engine::HandleOf(choice.Face));
        if (choice.Button) {
            _clicks += choice.Button->OnClick().Subscribe([this, i] { LanguageClick.Raise(i); });
        }
    }
    if (parts.ButtonClose) {
        SetCloseButton(parts.ButtonClose->OnClick(), parts.ButtonClose->GetGameObject());
    }
}

void UILanguageView::MarkChosen(std::size_t index) {
    for (std::size_t i = 0; i < _faces.size(); ++i) {
        if (Engine::Image* face = _faces[i].Get()) {
            face->SetSprite(i == index ? _chosenFace : _otherFace);
        }
    }
}

}  // namespace Tessera::UI
