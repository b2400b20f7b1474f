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

// The question before a saved game: go on with it (yes) or start over
// (cancel). Its close button, and the back key, leave the question unanswered.
class UIContinueGameView final : public Common::BaseView {
public:
    struct Parts {
        Engine::Button* ButtonCancel = nullptr;
        Engine::Button* ButtonYes = nullptr;
        Engine::Button* ButtonClose = nullptr;
        Engine::Label* Description = nullptr;
    };

    // Wires the buttons; the template calls it once.
    void SetParts(const Parts& parts);
    // What the question is about, in the player's words.
    void SetDescription(std::string textId);

    Engine::Event<> CancelClick;
    Engine::Event<> YesClick;

private:
    Engine::Handle<Engine::Label> _description;
    Engine::CompositeSubscription _clicks;
};

}  // namespace Tessera::UI
