#pragma once

#include "common/loop/IApplication.h"
#include "engine/core/CompositeSubscription.h"
#include "engine/scene/Component.h"

namespace FSM {

// The application's pause and quit notifications as the game's events. The
// platform pauses on focus loss, minimising and going to the background, and
// quits once on a window close, a termination signal or the end of a run.
class App final : public Engine::Component, public Common::IApplication {
public:
    QuitEvent& ApplicationQuit() override;
    PauseEvent& ApplicationPause() override;

protected:
    void Awake() override { Listen(); }
    void OnDestroy() override { _engineEvents.Dispose(); }

private:
    // Also from the accessors: a subscriber hears the engine even if this
    // component was added to an object that was not active yet.
    void Listen();

    QuitEvent _applicationQuit;
    PauseEvent _applicationPause;
    Engine::CompositeSubscription _engineEvents;
    bool _isListening = false;
};

}  // namespace FSM
