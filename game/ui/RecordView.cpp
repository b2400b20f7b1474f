/*
 * Turns clicks on a row's two buttons into the row's own events, so listeners need not know the
 * buttons, and reaches the label through a handle.
 */
#include "game/ui/RecordView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Tessera::UI {

void RecordView::SetParts(Engine::Label* recordDescription, Engine::Button* selectButton, Engine::Button* sendButton) {
    _clicks.Dispose();
    _recordDescription = recordDescription ? recordDescription->GetHandle<Engine::Label>() : Engine::Handle<Engine::Label>();
    if (selectButton) {
        _clicks += selectButton->OnClick().Subscribe([this] { OnClick.Raise(); });
    }
    if (sendButton) {
        _clicks += sendButton->OnClick().Subscribe([this] { OnClickSend.Raise(); });
    }
}

void RecordView::SetText(const std::string& text) {
    if (Engine::Label* label = _recordDescription.Get()) {
        label->SetText(text);
    }
}

std::string RecordView::Text() const {
    const Engine::Label* label = _recordDescription.Get();
    // A missing label reads as empty text, so an empty result does not tell a blank name from no
    // label.
    return label ? label->Text() : std::string();
}

}  // namespace Tessera::UI
