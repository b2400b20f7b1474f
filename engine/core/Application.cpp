/*
 * Keeps the quit and pause state and raises its events only on a change: a repeated pause value or
 * a second quit notice is dropped.
 */
#include "engine/core/Application.h"

#include "engine/core/Log.h"

namespace Engine {

void Application::Quit(int exitCode) {
    // The first request wins: once FailToStart has asked first, a later Quit(0) still leaves exit
    // code 1.
    if (_quitRequested) {
        return;
    }
    _quitRequested = true;
    _exitCode = exitCode;
}

void Application::FailToStart(const std::string& reason) {
    Log::Error("The game cannot start: " + reason);
    Quit(1);
}

void Application::NotifyPause(bool paused) {
    if (_paused == paused) {
        return;
    }
    _paused = paused;
    Paused.Raise(paused);
}

void Application::NotifyQuit() {
    if (_quitNotified) {
        return;
    }
    _quitNotified = true;
    Quitting.Raise();
}

}  // namespace Engine
