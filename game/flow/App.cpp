/*
 * Passes the engine's pause and quit events on as the game's own. Awake and both accessors call
 * Listen, and the first of them to run subscribes to the engine, once.
 */
#include "game/flow/App.h"

#include "engine/core/Application.h"
#include "engine/scene/Scene.h"

namespace FSM {

Common::IApplication::QuitEvent& App::ApplicationQuit() {
    Listen();
    return _applicationQuit;
}

Common::IApplication::PauseEvent& App::ApplicationPause() {
    Listen();
    return _applicationPause;
}

void App::Listen() {
    // A destroyed component takes no new subscriptions, since the handlers hold a plain pointer to
    // it.
    if (_isListening || IsDestroyed()) {
        return;
    }
    _isListening = true;
    Engine::Application& application = GetScene().GetApplication();
    _engineEvents += application.Paused.Subscribe([this](bool paused) { _applicationPause.Raise(*this, paused); });
    _engineEvents += application.Quitting.Subscribe([this] { _applicationQuit.Raise(*this); });
}

}  // namespace FSM
