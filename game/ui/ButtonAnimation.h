#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class TweenManager;
}

namespace Tessera::UI {

// Draws the eye to a button once: a springy punch of its scale the first
// frame it shows.
class ButtonAnimation final : public Engine::Component {
public:
    static constexpr float Punch = 1.2F;
    static constexpr double Duration = 0.5;
    static constexpr int Vibrato = 10;
    static constexpr float Elasticity = 1.0F;

    explicit ButtonAnimation(Engine::TweenManager& tweens) : _tweens(tweens) {}

protected:
    void Start() override;

private:
    Engine::TweenManager& _tweens;
};

}  // namespace Tessera::UI
