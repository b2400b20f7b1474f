/*
 * Connects the confirmation window's template parts to two events and fills in its texts. Setup
 * must run before SetContent, which writes through the label handles Setup stored. The view
 * decides nothing itself: whoever subscribes to BuyClicked and CancelClicked acts on the answer
 * and closes the window.
 */
#include "game/services/LocalStoreConfirmView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

#include <utility>

namespace Tessera {

using Engine::HandleOf;

void LocalStoreConfirmView::Setup(const Parts& parts) {
    _title = HandleOf(parts.Title);
    _text = HandleOf(parts.Text);
    _price = HandleOf(parts.Price);
    _note = HandleOf(parts.Note);
    _buyCaption = HandleOf(parts.BuyCaption);
    _cancelCaption = HandleOf(parts.CancelCaption);
    // A template may lack either button; its event is then not raised by a click.
    if (parts.Buy) {
        _buyClicked = parts.Buy->OnClick().Subscribe([this] { BuyClicked.Raise(); });
    }
    if (parts.Cancel) {
        _cancelClicked = parts.Cancel->OnClick().Subscribe([this] { CancelClicked.Raise(); });
    }
}

bool LocalStoreConfirmView::EscapeClick() {
    CancelClicked.Raise();
    return true;
}

void LocalStoreConfirmView::SetContent(const std::string& title, const std::string& text, const std::string& price, const std::string& note,
                                       const std::string& buyCaption, const std::string& cancelCaption) {
    const std::pair<Engine::Label*, const std::string*> texts[] = {
        {_title.Get(), &title},           {_text.Get(), &text},
        {_price.Get(), &price},           {_note.Get(), &note},
        {_buyCaption.Get(), &buyCaption}, {_cancelCaption.Get(), &cancelCaption}};
    for (const auto& [label, value] : texts) {
        // A label that is absent or already gone is skipped, and the others still get their text.
        if (label) {
            label->SetText(*value);
        }
    }
}

}  // namespace Tessera
