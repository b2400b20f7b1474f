/*
 * Turns the question's buttons into view events and sets its text by key. SetParts must run before
 * SetDescription, which otherwise finds no label.
 */
#include "game/ui/UIContinueGameView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/locale/LocalizedItem.h"

namespace Tessera::UI {

void UIContinueGameView::SetParts(const Parts& parts) {
    // Clears earlier subscriptions so that repeated wiring does not double the events.
    _clicks.Dispose();
    if (parts.ButtonCancel) {
        _clicks += parts.ButtonCancel->OnClick().Subscribe([this] { CancelClick.Raise(); });
    }
    if (parts.ButtonYes) {
        _clicks += parts.ButtonYes->OnClick().Subscribe([this] { YesClick.Raise(); });
    }
    if (parts.ButtonClose) {
        SetCloseButton(parts.ButtonClose->OnClick(), parts.ButtonClose->GetGameObject());
    }
    _description = parts.Description ? parts.Description->GetHandle<Engine::Label>() : Engine::Handle<Engine::Label>();
}

void UIContinueGameView::SetDescription(std::string textId) {
    // A missing label, or one without a localized item, is left unchanged.
    if (Engine::Label* label = _description.Get(); auto* item = label ? Locale::LocalizedItem::Of(*label) : nullptr) {
        item->SetKey(std::move(textId));
    }
}

}  // namespace Tessera::UI
