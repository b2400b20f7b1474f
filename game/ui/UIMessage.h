#pragma once

#include "common/windows/BaseView.h"
#include "engine/core/CompositeSubscription.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace Tessera::UI {

class UIButton;

// A question or a notice: a header, a text and a row of captioned buttons
// (as many as the template holds), plus a close button, which the back key
// presses too.
class UIMessage final : public Common::BaseView {
public:
    struct Parts {
        Engine::Label* Header = nullptr;
        Engine::Label* Message = nullptr;
        std::vector<UIButton*> Buttons;
        Engine::Button* ButtonClose = nullptr;
        // The width the row of buttons shares.
        float RowWidth = 520.0F;
    };

    static constexpr float ButtonGap = 24.0F;
    static constexpr float MaxButtonWidth = 250.0F;

    // Wires the close button and hides every button; the template calls it once.
    void SetParts(const Parts& parts);

    // The header's and the message's text ids, and the values of the message's "{0}", "{1}", ...
    void SetTexts(const std::string& headerId, const std::string& messageId, const std::vector<std::string>& messageValues = {});
    // Shows the first buttons with these caption ids and click actions, spread
    // evenly across the row; the rest stay hidden. Answers how many were
    // shown: the template's buttons bound the count.
    std::size_t SetButtons(const std::vector<std::pair<std::string, std::function<void()>>>& buttons);

private:
    Engine::Handle<Engine::Label> _header;
    Engine::Handle<Engine::Label> _message;
    std::vector<Engine::Handle<UIButton>> _buttons;
    float _rowWidth = 520.0F;
    Engine::CompositeSubscription _buttonClicks;
};

}  // namespace Tessera::UI
