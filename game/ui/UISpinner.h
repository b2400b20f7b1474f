#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string>

namespace Engine {
class Label;
}

namespace Tessera::UI {

// A busy notice with a text, on its own object.
class UISpinner final : public Engine::Component {
public:
    void SetLabel(Engine::Label* label);
    void Show(std::string text);
    // Hides the notice and empties its text.
    void Hide();
    bool IsShown() const;

private:
    Engine::Handle<Engine::Label> _text;
};

}  // namespace Tessera::UI
