#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace Common {

class Utils final {
public:
    Utils() = delete;

    // Destroys the scene object after the delay in seconds of game time; an
    // object already destroyed, or none, is left alone.
    static void Destroy(const Engine::Handle<Engine::GameObject>& object, double delaySeconds = 0.0);
    static void Destroy(Engine::GameObject* object, double delaySeconds = 0.0);
};

}  // namespace Common
