#pragma once

#include "common/windows/BaseView.h"
#include "engine/core/CompositeSubscription.h"
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Tessera::UI {

class MessagePanel;

// Five stars to rate the game, a rate button and a later button; the later
// button is its close button, so the back key means later. A click on a
// star lights it and every star before it.
class RatePanel final : public Common::BaseView {
public:
    struct Parts {
        MessagePanel* MsgPanel = nullptr;
        // First star first; each star's button and its image.
        std::vector<std::pair<Engine::Button*, Engine::Image*>> Stars;
        Engine::Button* ButtonRate = nullptr;
        Engine::Button* ButtonLater = nullptr;
    };

    // Wires the buttons; the template calls it once.
    void SetParts(const Parts& parts);

    // Turns every star off.
    void ClearStars();
    int StarCount() const;
    bool IsLit(std::size_t star) const { return star < _lit.size() && _lit[star]; }
    // The notice that asks for stars first.
    void ShowNotice();

    // Raised by the rate button with the stars lit (0 when none).
    Engine::Event<int> Rated;

private:
    void Light(std::size_t clicked);
    void Redraw();

    Engine::Handle<MessagePanel> _msgPanel;
    std::vector<Engine::Handle<Engine::Image>> _toggles;
    std::vector<bool> _lit;
    Engine::CompositeSubscription _clicks;
};

}  // namespace Tessera::UI
