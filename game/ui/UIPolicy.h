#pragma once

#include "common/windows/BaseView.h"
#include "engine/core/CompositeSubscription.h"
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"

#include <string>

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace Tessera::UI {

// The privacy-policy screen: the licence text, accept and decline.
class UIPolicy final : public Common::BaseView {
public:
    struct Parts {
        Engine::Button* Accept = nullptr;
        Engine::Button* Decline = nullptr;
        Engine::Label* Content = nullptr;
        Engine::Label* Title = nullptr;
    };

    // Wires the buttons; the template calls it once.
    void SetParts(const Parts& parts);
    void SetContent(const std::string& text);

    Engine::Event<> AcceptClick;
    Engine::Event<> DeclineClick;

private:
    Engine::Handle<Engine::Label> _content;
    Engine::Handle<Engine::Label> _title;
    Engine::CompositeSubscription _clicks;
};

}  // namespace Tessera::UI
