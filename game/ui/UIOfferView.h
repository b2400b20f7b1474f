#pragma once

#include "common/windows/BaseView.h"
#include "engine/core/CompositeSubscription.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Button;
class GameObject;
class Image;
class Label;
class TweenManager;
}  // namespace Engine

namespace Tessera::UI {

// The endless mode's reward for a new score band: a booster's icon in a
// turning glow, the points reached, and the choice to take it (skip) or take
// it twice for a video. The skip button is its close button.
class UIOfferView final : public Common::BaseView {
public:
    struct Parts {
        Engine::Button* ButtonSkip = nullptr;
        Engine::Button* ButtonX2 = nullptr;
        Engine::Image* Icon = nullptr;
        Engine::GameObject* Light = nullptr;
        Engine::Label* TextDes = nullptr;
        // The sprite at a resource path, or null.
        std::function<std::shared_ptr<Engine::Sprite>(const std::string& path)> LoadIcon;
    };

    static constexpr double LightTurnSeconds = 6.0;

    explicit UIOfferView(Engine::TweenManager& tweens) : _tweens(tweens) {}

    // Wires the buttons; the template calls it once.
    void SetParts(const Parts& parts);

    // The booster's icon by its resource path.
    void ShowPanel(const std::string& icon, std::int32_t score);
    void SetX2Enabled(bool isEnabled);

    Engine::Event<> TakeX2Click;

private:
    // The score as the offer says it: cut to hundreds, or to thousands from 1000 on.
    static std::int32_t RoundedScore(std::int32_t score);
    void PopIn(Engine::GameObject& object, double delay);

    Engine::TweenManager& _tweens;
    Engine::Handle<Engine::Button> _buttonX2;
    Engine::Handle<Engine::GameObject> _buttonSkip;
    Engine::Handle<Engine::Image> _icon;
    Engine::Handle<Engine::GameObject> _light;
    Engine::Handle<Engine::Label> _textDes;
    std::function<std::shared_ptr<Engine::Sprite>(const std::string& path)> _loadIcon;
    Engine::CompositeSubscription _clicks;
};

}  // namespace Tessera::UI
