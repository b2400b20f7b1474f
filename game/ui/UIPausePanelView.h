#pragma once

#include "common/windows/BaseView.h"
#include "engine/core/CompositeSubscription.h"
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"

namespace Engine {
class Button;
}

namespace Tessera::UI {

class TwoStateButton;

// The pause: resume, the coach's hint, restart, home, the sound and music switches and the settings. The
// resume button is its close button: the back key resumes.
class UIPausePanelView final : public Common::BaseView {
public:
    struct Parts {
        Engine::Button* ButtonHint = nullptr;
        Engine::Button* ButtonHome = nullptr;
        Engine::Button* ButtonMusic = nullptr;
        Engine::Button* ButtonRestart = nullptr;
        Engine::Button* ButtonResume = nullptr;
        Engine::Button* ButtonSettings = nullptr;
        Engine::Button* ButtonSound = nullptr;
        TwoStateButton* MusicBtn = nullptr;
        TwoStateButton* SoundBtn = nullptr;
    };

    // Wires the buttons; the template calls it once.
    void SetParts(const Parts& parts);
    void RedrawToggles(bool isSoundOn, bool isMusicOn);

    Engine::Event<> HintClick;
    Engine::Event<> HomeClick;
    Engine::Event<> MusicClick;
    Engine::Event<> RestartClick;
    Engine::Event<> SettingsClick;
    Engine::Event<> SoundClick;

private:
    Engine::Handle<TwoStateButton> _musicBtn;
    Engine::Handle<TwoStateButton> _soundBtn;
    Engine::CompositeSubscription _clicks;
};

}  // namespace Tessera::UI
