/*
 * Passes button clicks on as the view's events and shows the sound and music states it is given.
 * It changes no setting itself: a click only raises an event, and the toggles move when
 * RedrawToggles is called.
 */
#include "game/ui/UIPausePanelView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/TwoStateButton.h"

namespace Tessera::UI {

void UIPausePanelView::SetParts(const Parts& parts) {
    _clicks.Dispose();
    const auto wire = [this](Engine::Button* button, Engine::Event<>& event) {
        if (button) {
            // The captured reference is to an event member of this view, not to a local of
            // SetParts, so it stays valid for as long as the view lives.
            _clicks += button->OnClick().Subscribe([&event] { event.Raise(); });
        }
    };
    wire(parts.ButtonHint, HintClick);
    wire(parts.ButtonHome, HomeClick);
    wire(parts.ButtonMusic, MusicClick);
    wire(parts.ButtonRestart, RestartClick);
    wire(parts.ButtonSound, SoundClick);
    wire(parts.ButtonSettings, SettingsClick);
    if (parts.ButtonResume) {
        SetCloseButton(parts.ButtonResume->OnClick(), parts.ButtonResume->GetGameObject());
    }
    _musicBtn = parts.MusicBtn ? parts.MusicBtn->GetHandle<TwoStateButton>() : Engine::Handle<TwoStateButton>();
    _soundBtn = parts.SoundBtn ? parts.SoundBtn->GetHandle<TwoStateButton>() : Engine::Handle<TwoStateButton>();
}

void UIPausePanelView::RedrawToggles(bool isSoundOn, bool isMusicOn) {
    if (TwoStateButton* sound = _soundBtn.Get()) {
        sound->Switch(isSoundOn);
    }
    if (TwoStateButton* music = _musicBtn.Get()) {
        music->Switch(isMusicOn);
    }
}

}  // namespace Tessera::UI
