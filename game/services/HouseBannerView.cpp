#include "game/services/HouseBannerView.h"

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Tessera::Ads {

void HouseBannerView::Setup(Engine::RectTransform& strip, Engine::Label& text, Engine::Label& note) {
    _strip = strip.GetHandle<Engine::RectTransform>();
    _text = text.GetHandle<Engine::Label>();
    _note = note.GetHandle<Engine::Label>();
}

void HouseBannerView::SetContent(float height, const std::string& text, const std::string& note) {
    if (Engine::RectTransform* strip = _strip.Get()) {
        strip->SetSizeDelta({strip->SizeDelta().X, height});
    }
    if (Engine::Label* label = _text.Get()) {
        label->SetText(text);
    }
    if (Engine::Label* label = _note.Get()) {
        label->SetText(note);
    }
}

float HouseBannerView::Height() const {
    const Engine::RectTransform* strip = _strip.Get();
    return strip ? strip->Size().Y : 0.0F;
}

}  // namespace Tessera::Ads
