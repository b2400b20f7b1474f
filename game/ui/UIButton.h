#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <string>

namespace Tessera::UI {

// A caption-and-colour button of the message windows: the window sets what
// it says, its colour and whether it reacts. Parts the template left out are
// skipped.
class UIButton final : public Engine::Component {
public:
    void SetParts(Engine::Button* button, Engine::Image* background, Engine::Label* text);

    Engine::Button* GetButton() const { return _button.Get(); }
    Engine::Image* Background() const { return _background.Get(); }
    Engine::Label* Text() const { return _text.Get(); }

    void SetInteractable(bool interactable);
    // The background image's colour.
    void SetColor(Engine::Color color);
    void SetText(std::string text);

private:
    Engine::Handle<Engine::Button> _button;
    Engine::Handle<Engine::Image> _background;
    Engine::Handle<Engine::Label> _text;
};

}  // namespace Tessera::UI
