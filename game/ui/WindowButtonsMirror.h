#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class IAnnouncer;
}  // namespace Engine

namespace Tessera::UI {

// The window on top's buttons, handed to assistive technology as real
// buttons (in the browser, hidden buttons on the page) by their captions in
// the player's language, and pressed here when the player presses them
// there. The window on top is the one whose WindowFocus reaches buttons.
// The announcer must outlive it.
class WindowButtonsMirror final : public Engine::Component {
public:
    explicit WindowButtonsMirror(Engine::IAnnouncer& announcer) : _announcer(announcer) {}

    // A button's words: its caption, or for an icon alone the name it is built with.
    static std::string Words(const Engine::Button& button);

protected:
    // After the windows' own keys: what is described is what this frame shows.
    void LateUpdate() override;

private:
    Engine::IAnnouncer& _announcer;
    std::vector<std::string> _described;
    std::vector<Engine::Handle<Engine::Button>> _buttons;
};

}  // namespace Tessera::UI
