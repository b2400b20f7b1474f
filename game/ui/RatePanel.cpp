/*
 * Keeps one lit flag per star beside a handle to its image, and turns clicks into changes of those
 * flags. A star's click goes through Light, which sets the flags, hides the notice and repaints,
 * while the rate button raises Rated with the count of flags set. SetParts has to come first,
 * since it sizes both lists and wires the buttons.
 */
#include "game/ui/RatePanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/MessagePanel.h"
#include "game/ui/WindowSkin.h"

#include <algorithm>

namespace Tessera::UI {

namespace {

constexpr Engine::Color Unlit = Engine::Color::FromRgba8(0xC9, 0xC4, 0xB8);

}  // namespace

void RatePanel::SetParts(const Parts& parts) {
    _clicks.Dispose();
    _toggles.clear();
    for (std::size_t i = 0; i < parts.Stars.size(); ++i) {
        const auto& [button, image] = parts.Stars[i];
        // A star without an image still takes a place, as an empty handle, so that a star's index
        // means the same in _toggles, in _lit and in its click.
        _toggles.push_back(image ? image->GetHandle<Engine::Image>() : Engine::Handle<Engine::Image>());
        if (button) {
            _clicks += button->OnClick().Subscribe([this, i] { Light(i); });
        }
    }
    _lit.assign(_toggles.size(), false);
    if (parts.ButtonRate) {
        _clicks += parts.ButtonRate->OnClick().Subscribe([this] { Rated.Raise(StarCount()); });
    }
    if (parts.ButtonLater) {
        SetCloseButton(parts.ButtonLater->OnClick(), parts.ButtonLater->GetGameObject());
    }
    _msgPanel = parts.MsgPanel ? parts.MsgPanel->GetHandle<MessagePanel>() : Engine::Handle<MessagePanel>();
    Redraw();
}

void RatePanel::ClearStars() {
    std::fill(_lit.begin(), _lit.end(), false);
    Redraw();
}

int RatePanel::StarCount() const {
    return static_cast<int>(std::count(_lit.begin(), _lit.end(), true));
}

void RatePanel::ShowNotice() {
    if (MessagePanel* notice = _msgPanel.Get()) {
        notice->ShowNotice();
    }
}

void RatePanel::Light(std::size_t clicked) {
    for (std::size_t i = 0; i < _lit.size(); ++i) {
        // With five stars, a click on the third (index 2) sets flags 0 to 2 and clears 3 and 4, so
        // a lower click also takes stars away.
        _lit[i] = i <= clicked;
    }
    // The notice asked for stars: with one chosen it has nothing left to say.
    if (MessagePanel* notice = _msgPanel.Get()) {
        notice->HideNotice();
    }
    Redraw();
}

void RatePanel::Redraw() {
    for (std::size_t i = 0; i < _toggles.size(); ++i) {
        if (Engine::Image* image = _toggles[i].Get()) {
            image->SetColor(_lit[i] ? Theme::Accent : Unlit);
        }
    }
}

}  // namespace Tessera::UI
