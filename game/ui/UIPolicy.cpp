/*
 * Shows the policy text and turns clicks on accept and decline into events. SetParts stores the
 * label handles, so SetContent has an effect only after it has run with a content label.
 */
#include "game/ui/UIPolicy.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/locale/LocalizedItem.h"

namespace Tessera::UI {

void UIPolicy::SetParts(const Parts& parts) {
    // Clearing first keeps a repeated call from raising an event twice for one click.
    _clicks.Dispose();
    if (parts.Accept) {
        _clicks += parts.Accept->OnClick().Subscribe([this] { AcceptClick.Raise(); });
    }
    if (parts.Decline) {
        _clicks += parts.Decline->OnClick().Subscribe([this] { DeclineClick.Raise(); });
    }
    _content = parts.Content ? parts.Content->GetHandle<Engine::Label>() : Engine::Handle<Engine::Label>();
    _title = parts.Title ? parts.Title->GetHandle<Engine::Label>() : Engine::Handle<Engine::Label>();
    // The title is set by key through its LocalizedItem; a label without one keeps its text.
    if (Engine::Label* title = _title.Get(); auto* item = title ? Locale::LocalizedItem::Of(*title) : nullptr) {
        item->SetKey("policy_title");
    }
}

void UIPolicy::SetContent(const std::string& text) {
    if (Engine::Label* content = _content.Get()) {
        content->SetText(text);
    }
}

}  // namespace Tessera::UI
