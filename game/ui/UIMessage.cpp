/*
 * Fills a message window from its template parts and lays its buttons out in one row. SetParts
 * must come first, as SetTexts and SetButtons work through the handles it stores and pass over
 * absent parts. Texts go in as keys of each label's localized item, not as finished strings.
 */
#include "game/ui/UIMessage.h"

#include "engine/core/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/locale/LocalizedItem.h"
#include "game/ui/UIButton.h"

#include <algorithm>

namespace Tessera::UI {

void UIMessage::SetParts(const Parts& parts) {
    _header = parts.Header ? parts.Header->GetHandle<Engine::Label>() : Engine::Handle<Engine::Label>();
    _message = parts.Message ? parts.Message->GetHandle<Engine::Label>() : Engine::Handle<Engine::Label>();
    _buttons.clear();
    for (UIButton* button : parts.Buttons) {
        // Null entries are dropped, so the size of the stored list bounds how many buttons the row
        // can show.
        if (button) {
            button->GetGameObject().SetActive(false);
            _buttons.push_back(button->GetHandle<UIButton>());
        }
    }
    if (parts.ButtonClose) {
        SetCloseButton(parts.ButtonClose->OnClick(), parts.ButtonClose->GetGameObject());
    }
    _rowWidth = parts.RowWidth;
}

void UIMessage::SetTexts(const std::string& headerId, const std::string& messageId, const std::vector<std::string>& messageValues) {
    if (auto* item = _header ? Locale::LocalizedItem::Of(*_header.Get()) : nullptr) {
        item->SetKey(headerId);
    }
    if (auto* item = _message ? Locale::LocalizedItem::Of(*_message.Get()) : nullptr) {
        item->SetKey(messageId, messageValues);
    }
}

std::size_t UIMessage::SetButtons(const std::vector<std::pair<std::string, std::function<void()>>>& buttons) {
    // Drops the clicks of the previous call; otherwise a reused button would run its old action
    // along with the new one.
    _buttonClicks.Dispose();
    const std::size_t shown = std::min(buttons.size(), _buttons.size());
    const float slot = shown > 0 ? _rowWidth / static_cast<float>(shown) : 0.0F;
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        UIButton* button = _buttons[i].Get();
        if (!button) {
            continue;
        }
        if (i >= shown) {
            button->GetGameObject().SetActive(false);
            continue;
        }
        button->SetColor(Engine::Color::White());
        if (auto* item = button->Text() ? Locale::LocalizedItem::Of(*button->Text()) : nullptr) {
            item->SetKey(buttons[i].first);
        }
        if (Engine::Button* control = button->GetButton()) {
            _buttonClicks += control->OnClick().Subscribe(buttons[i].second);
        }
        if (auto* rect = button->GetGameObject().GetComponent<Engine::RectTransform>()) {
            // Centres button i in its slot, measured from the row's middle. With a row of 520 and
            // two buttons a slot is 260, the centres are -130 and 130 and each button is 236 wide;
            // a single button sits at 0 and is held to 250.
            const float x = (static_cast<float>(i) + 0.5F) * slot - _rowWidth / 2.0F;
            rect->SetAnchoredPosition({x, rect->AnchoredPosition().Y});
            rect->SetSize({std::min(MaxButtonWidth, slot - ButtonGap), rect->Size().Y});
        }
        button->GetGameObject().SetActive(true);
    }
    return shown;
}

}  // namespace Tessera::UI
