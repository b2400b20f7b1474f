#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Runtime.h"

namespace FSM {

// The one component of the first scene: it sets the process-wide engine
// settings when it starts and keeps its object for the whole run.
class Bootstrapper final : public Engine::Component {
public:
    static constexpr int TargetFrameRate = 60;
    static constexpr int NeverSleep = -1;
    static constexpr int TweenCapacity = 1000;
    static constexpr int SequenceCapacity = 1000;

    explicit Bootstrapper(Engine::Runtime& runtime) : _runtime(runtime) {}

protected:
    void Start() override;

private:
    Engine::Runtime& _runtime;
};

}  // namespace FSM
