#include "engine/core/Application.h"

namespace Engine {

void Application::Quit(int exitCode) {
    if (_quitRequested) {
        return;
    }
    _quitRequested = true;
    _exitCode = exitCode;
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
