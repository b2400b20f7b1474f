/*
 * The view keeps its parts as handles and checks them at each use, and it makes extra buttons
 * through a factory given with the parts.
 */
#include "game/ui/UIGameView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/locale/LocalizedItem.h"

namespace Tessera::UI {

void UIGameView::SetParts(Parts parts) {
    _safeArea = Engine::HandleOf(parts.SafeArea);
    _freezonFrame = Engine::HandleOf(parts.FreezonFrame);
    _template = std::move(parts.Template);
    _extraButtonsParent = Engine::HandleOf(parts.ExtraButtonsParent);
}

void UIGameView::ShowFrost(bool isShown) {
    if (Engine::GameObject* frame = _freezonFrame.Get()) {
        frame->SetActive(isShown);
    }
}

bool UIGameView::IsFrostShown() const {
    // A missing frame also reads as not shown.
    const Engine::GameObject* frame = _freezonFrame.Get();
    return frame && frame->IsActiveSelf();
}

Engine::Button* UIGameView::AddButton(const std::string& captionId) {
    Engine::GameObject* parent = _extraButtonsParent.Get();
    // An empty std::function throws when called, so the factory is tested together with the
    // parent.
    if (!_template || !parent) {
        return nullptr;
    }
    Engine::Button& button = _template(*parent);
    if (auto* label = button.GetGameObject().GetComponentInChildren<Engine::Label>(true);
        auto* item = label ? Locale::LocalizedItem::Of(*label) : nullptr) {
        // The caption is a localization key, not the text to display; a button without a localized
        // label keeps what it has.
        item->SetKey(captionId);
    }
    // Activated once the caption is set, whatever state the factory left the button in.
    button.GetGameObject().SetActive(true);
    return &button;
}

}  // namespace Tessera::UI
