#pragma once

#include "engine/core/Event.h"

#include <string>

namespace Engine {

// Process-wide settings and notifications that the platform layer fills in:
// it raises Paused when the window loses focus or is minimised (and false
// when it comes back), and Quitting once before the process ends.
class Application final {
public:
    explicit Application(std::string version = {}) : _version(std::move(version)) {}

    const std::string& Version() const { return _version; }

    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond > 0 ? framesPerSecond : 60; }

    // Seconds of inactivity before the screen may sleep; -1 never sleeps.
    int SleepTimeout() const { return _sleepTimeout; }
    void SetSleepTimeout(int seconds) { _sleepTimeout = seconds; }

    // Asks the main loop to stop after the current frame; the first code wins.
    void Quit(int exitCode = 0);
    // The game cannot go on: logs "The game cannot start: <reason>" at error
    // level and quits with exit code 1.
    void FailToStart(const std::string& reason);
    bool IsQuitRequested() const { return _quitRequested; }
    int ExitCode() const { return _exitCode; }
    // Whether the player is offered a way to quit (the menu's back key): a web page cannot end
    // itself, so the browser build says no.
    bool IsQuitOffered() const { return _isQuitOffered; }
    void SetQuitOffered(bool isOffered) { _isQuitOffered = isOffered; }

    bool IsPaused() const { return _paused; }
    // Called by the platform layer; repeated notifications of the same state are ignored.
    void NotifyPause(bool paused);
    // Called by the platform layer once; later calls are ignored.
    void NotifyQuit();

    Event<bool> Paused;
    Event<> Quitting;

private:
    std::string _version;
    int _targetFrameRate = 60;
    int _sleepTimeout = 0;
    bool _quitRequested = false;
    bool _quitNotified = false;
    bool _paused = false;
    bool _isQuitOffered = true;
    int _exitCode = 0;
};

}  // namespace Engine
