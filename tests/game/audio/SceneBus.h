#pragma once

#include "engine/core/MessageBus.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Scene.h"

namespace Tessera::Tests {

// A bus of the test's own, given to a scene as the game gives its scene the
// game's bus: while it lives, the sound requests of the scene's objects
// (buttons, the board) arrive on it.
class SceneBus final {
public:
    explicit SceneBus(Engine::Scene& scene) : _provided(scene.Services().Provide<Engine::IMessagePublisher>(_bus)) {}

    Engine::MessageBus& Bus() { return _bus; }

private:
    Engine::MessageBus _bus;
    Engine::Subscription _provided;
};

}  // namespace Tessera::Tests
