#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class IAnnouncer;
}  // namespace Engine

namespace Tessera::Locale {
class LocaleService;
}

namespace Tessera::UI {

// The window on top's buttons, handed to assistive technology as real
// buttons (in the browser, hidden buttons on the page) by their captions in
// the player's language, and pressed here when the player presses them
// there. The window on top is the one whose WindowFocus reaches buttons.
// The announcer and the locale must outlive it.
class WindowButtonsMirror final : public Engine::Component {
public:
    WindowButtonsMirror(Engine::IAnnouncer& announcer, const Locale::LocaleService& locale) : _announcer(announcer), _locale(locale) {}

    // A button's words: its caption, or for an icon alone the text of its
    // name's id ("ButtonNoAds" reads "a11y_button_no_ads").
    std::string Words(const Engine::Button& button) const;
    static std::string TextIdOf(const std::string& buttonName);

protected:
    // After the windows' own keys: what is described is what this frame shows.
    void LateUpdate() override;

private:
    Engine::IAnnouncer& _announcer;
    const Locale::LocaleService& _locale;
    std::vector<std::string> _described;
    std::vector<Engine::Handle<Engine::Button>> _buttons;
};

}  // namespace Tessera::UI
