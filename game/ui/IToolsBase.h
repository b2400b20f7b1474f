#pragma once

#include "engine/core/CompositeSubscription.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <string>

namespace Engine {
class Button;
class Image;
class Label;
}  // namespace Engine

namespace Tessera::UI {

// One booster's group of buttons on the HUD: the use button with the count
// the player holds, the add button, and a cooldown mask that drains over the
// booster's running time.
class IToolsBase final : public Engine::Component {
public:
    struct Parts {
        Engine::Button* ButtonAdd = nullptr;
        Engine::Button* ButtonUse = nullptr;
        Engine::Image* Mask = nullptr;
        Engine::Label* TextCount = nullptr;
    };

    // uid: the consumable this group stands for.
    explicit IToolsBase(std::string uid) : _uid(std::move(uid)) {}

    const std::string& Uid() const { return _uid; }
    // Wires the buttons; the template calls it once.
    void SetParts(const Parts& parts);

    void UpdateTools(const std::string& uid, std::int32_t count);
    void EnableTool(bool isEnabled);
    bool IsToolEnabled() const;
    // Fills the mask and drains it over timeFroze seconds of game time.
    void StartFrozeTimer(float timeFroze);
    bool IsCoolingDown() const { return _coolDownLeft >= 0.0F; }

    Engine::Event<> UseClick;
    Engine::Event<> AddClick;

protected:
    void Update() override;

private:
    void SetMaskFill(float fill);

    std::string _uid;
    Engine::Handle<Engine::Button> _buttonUse;
    Engine::Handle<Engine::Image> _mask;
    Engine::Handle<Engine::Label> _textCount;
    float _coolDownStart = 0.0F;
    float _coolDownLeft = -1.0F;
    Engine::CompositeSubscription _clicks;
};

}  // namespace Tessera::UI
