#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Runtime.h"
#include "game/flow/CommandLineStart.h"
#include "game/flow/GameRoot.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace FSM {

// The one component of the first scene: it sets the process-wide engine
// settings when it starts, keeps its object for the whole run, and creates
// the composition root, which then runs the game.
class Bootstrapper final : public Engine::Component {
public:
    static constexpr int TargetFrameRate = 60;
    static constexpr int NeverSleep = -1;
    static constexpr int TweenCapacity = 1000;
    static constexpr int SequenceCapacity = 1000;

    // A recorded game to play from the main menu at once.
    struct ReplayRequest {
        std::filesystem::path File;
        // Quit when it has played (exit code 0) or cannot be played (1).
        bool IsQuitAtEnd = false;
    };

    struct Options {
        GameRoot::Settings Root;
        // A play session to start from the main menu at once.
        std::optional<CommandLineStart::Request> Start;
        std::optional<ReplayRequest> Replay;
        // A shared run's code to check and open over the main menu at once.
        std::optional<std::string> OpenRun;
        // Given, start-up runs in steps over frames, each frame's until this
        // answers true (at least one a frame), then the game's run a frame
        // after the last, and its main menu a frame after that: where a frame
        // is a task of the browser, which draws and answers the page between
        // them, instead of one long wait. Empty, start-up runs at once.
        std::function<bool()> IsFrameSpent;
    };

    explicit Bootstrapper(Engine::Runtime& runtime, Options options) : _runtime(runtime), _options(options) {}

    // Null before the component started (and after it was destroyed).
    GameRoot* Root() const { return _gameRoot.get(); }

protected:
    void Start() override;
    void Update() override;
    // The root goes while the objects it made are still there.
    void OnDestroy() override;

private:
    // The running game's main menu, and what the options ask of it from the start.
    void Play();
    void PlayReplay(const ReplayRequest& request);

    Engine::Runtime& _runtime;
    Options _options;
    std::unique_ptr<GameRoot> _gameRoot;
    std::unique_ptr<CommandLineStart> _commandLineStart;
    Engine::Subscription _initialized;
    Engine::Subscription _replayFinished;
};

}  // namespace FSM
