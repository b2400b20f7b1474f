/*
 * Fills a strip of UI with a height and two localized texts. Setup has to come first, because the
 * other methods reach the parts through the handles it stores and pass over one that yields null.
 */
#include "game/services/HouseBannerView.h"

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/locale/LocalizedItem.h"

#include <utility>

namespace Tessera::Ads {

void HouseBannerView::Setup(Engine::RectTransform& strip, Engine::Label& text, Engine::Label& note) {
    _strip = strip.GetHandle<Engine::RectTransform>();
    _text = text.GetHandle<Engine::Label>();
    _note = note.GetHandle<Engine::Label>();
}

void HouseBannerView::SetContent(float height, const std::string& textId, const std::string& noteId) {
    if (Engine::RectTransform* strip = _strip.Get()) {
        // The X delta is written back unchanged, so only the height changes.
        strip->SetSizeDelta({strip->SizeDelta().X, height});
    }
    for (const auto& [label, id] : {std::pair{_text.Get(), &textId}, std::pair{_note.Get(), &noteId}}) {
        if (auto* item = label ? Locale::LocalizedItem::Of(*label) : nullptr) {
            item->SetKey(*id);
        }
    }
}

float HouseBannerView::Height() const {
    const Engine::RectTransform* strip = _strip.Get();
    return strip ? strip->Size().Y : 0.0F;
}

}  // namespace Tessera::Ads
