#include "game/ui/ButtonPlayClip.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/audio/SoundRequest.h"
#include "game/ui/CustomButton.h"

namespace Tessera::UI {

void ButtonPlayClip::Start() {
    Engine::Event<>* clicked = nullptr;
    if (auto* button = GetGameObject().GetComponent<Engine::Button>()) {
        clicked = &button->OnClick();
    } else if (auto* custom = GetGameObject().GetComponent<CustomButton>()) {
        clicked = &custom->OnClick();
    }
    if (!clicked) {
        return;
    }
    _click = clicked->Subscribe([this] {
        // No config would ask the audio manager for no music, not for no click.
        if (_audioClipConfig) {
            Audio::RequestSound(GetScene(), _audioClipConfig);
        }
    });
}

}  // namespace Tessera::UI
