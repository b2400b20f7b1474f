#include "game/ui/TwoStateButton.h"

#include "engine/scene/GameObject.h"

namespace Tessera::UI {

void TwoStateButton::Awake() {
    FindImage();
}

Engine::Image* TwoStateButton::FindImage() {
    // A window may switch the button before its object was ever active (and awake).
    if (!_image) {
        if (auto* image = GetGameObject().GetComponent<Engine::Image>()) {
            _image = image->GetHandle<Engine::Image>();
        }
    }
    return _image.Get();
}

void TwoStateButton::Switch(bool isOn) {
    if (Engine::Image* image = FindImage()) {
        image->SetSprite(isOn ? _onSprite : _offSprite);
    }
}

}  // namespace Tessera::UI
