#pragma once

#include "engine/core/CompositeSubscription.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string>

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace Tessera::UI {

// One row of the replay list: the record's name, a button that plays it and
// one that deletes it.
class RecordView final : public Engine::Component {
public:
    // Wires the buttons; the row's template calls it once.
    void SetParts(Engine::Label* recordDescription, Engine::Button* selectButton, Engine::Button* sendButton);
    void SetText(const std::string& text);
    std::string Text() const;

    Engine::Event<> OnClick;
    Engine::Event<> OnClickSend;

private:
    Engine::Handle<Engine::Label> _recordDescription;
    Engine::CompositeSubscription _clicks;
};

}  // namespace Tessera::UI
