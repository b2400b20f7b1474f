/*
 * Sets up the engine, builds the GameRoot and takes it through start-up in one of two ways.
 * Without IsFrameSpent, Start runs the steps in one go, and the root's Initialized event leads
 * straight to Play. With it, Update runs steps frame by frame, then starts the game in a later
 * frame and calls Play in the one after. Play opens the main menu first and then adds what the
 * options ask for.
 */
#include "game/flow/Bootstrapper.h"

#include "common/routines/RoutineRunner.h"
#include "common/windows/UIManager.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenRunner.h"
#include "game/flow/GameFSM.h"
#include "game/replay/IReplayService.h"
#include "game/replay/RunSharing.h"

namespace FSM {

void Bootstrapper::Start() {
    _runtime.App.SetTargetFrameRate(TargetFrameRate);
    _runtime.Tweens.SetCapacity(TweenCapacity, SequenceCapacity);
    GetGameObject().AddComponent<Engine::TweenRunner>(_runtime.Tweens);
    GetScene().KeepAcrossScenes(GetGameObject());
    _runtime.App.SetSleepTimeout(NeverSleep);

    _gameRoot = std::make_unique<GameRoot>(_runtime, _options.Root);
    if (!_options.IsFrameSpent) {
        // Subscribed before Initialize, because the event is raised inside that call.
        _initialized = _gameRoot->Initialized.Subscribe([this] {
            _gameRoot->StartRunning();
            Play();
        });
        _gameRoot->Initialize();
    }
}

void Bootstrapper::Update() {
    if (!_options.IsFrameSpent || _gameRoot->IsMenuOpened()) {
        return;
    }
    if (_gameRoot->IsRunning()) {
        Play();
        return;
    }
    bool isStepRun = false;
    while (_gameRoot->RunNextStep()) {
        isStepRun = true;
        if (_options.IsFrameSpent()) {
            return;
        }
    }
    // A frame that ran a step leaves the start to a later one. After a failed step IsInitialized
    // stays false, so nothing is started.
    if (!isStepRun && _gameRoot->IsInitialized()) {
        _gameRoot->StartRunning();
    }
}

void Bootstrapper::Play() {
    _gameRoot->OpenMainMenu();
    if (_gameRoot->IsRunning() && _options.Start) {
        _commandLineStart = std::make_unique<CommandLineStart>(_gameRoot->MessageBroker(), *_options.Start);
        _commandLineStart->Start();
    }
    if (_gameRoot->IsRunning() && _options.Replay) {
        PlayReplay(*_options.Replay);
    }
    if (_gameRoot->IsRunning() && _options.OpenRun) {
        _gameRoot->RunSharing().Open(*_options.OpenRun);
    }
}

void Bootstrapper::PlayReplay(const ReplayRequest& request) {
    Tessera::Replay::IReplayService& replays = _gameRoot->ReplayManager();
    if (request.IsQuitAtEnd) {
        // Subscribed before Play, so a playback that ends during the call still quits.
        _replayFinished = replays.PlaybackFinished().Subscribe([this] { _runtime.App.Quit(0); });
    }
    if (!replays.Play(request.File) && request.IsQuitAtEnd) {
        _runtime.App.Quit(1);
    }
}

void Bootstrapper::OnDestroy() {
    _replayFinished.Dispose();
    // It holds a reference to the root's message broker, so it goes before the root.
    _commandLineStart.reset();
    _initialized.Dispose();
    _gameRoot.reset();
}

}  // namespace FSM
