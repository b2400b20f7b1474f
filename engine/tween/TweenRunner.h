#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class TweenManager;

// Advances the tweens once a frame, in the frame phase, with the frame's game
// time and real time. Put it on an object that lives for the whole run.
class TweenRunner final : public Component {
public:
    explicit TweenRunner(TweenManager& tweens) : _tweens(tweens) {}

protected:
    void Update() override;

private:
    TweenManager& _tweens;
};

}  // namespace Engine
