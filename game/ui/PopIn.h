#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class TweenManager;
}

namespace Tessera::UI {

// The entrance of a window's panel: it grows from nothing to its size with a
// little overshoot, after a delay, on real time (a paused game still sees
// its windows arrive). Until then it is not drawn.
class PopIn final : public Engine::Component {
public:
    static constexpr double Duration = 0.25;

    PopIn(Engine::TweenManager& tweens, double delay = 0.0) : _tweens(tweens), _delay(delay) {}

protected:
    void Start() override;

private:
    Engine::TweenManager& _tweens;
    double _delay;
};

}  // namespace Tessera::UI
