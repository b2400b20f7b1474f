#include "game/flow/Bootstrapper.h"

#include "common/routines/RoutineRunner.h"
#include "common/windows/UIManager.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenRunner.h"
#include "game/flow/GameFSM.h"

namespace FSM {

void Bootstrapper::Start() {
    _runtime.App.SetTargetFrameRate(TargetFrameRate);
    _runtime.Tweens.SetCapacity(TweenCapacity, SequenceCapacity);
    GetGameObject().AddComponent<Engine::TweenRunner>(_runtime.Tweens);
    GetScene().KeepAcrossScenes(GetGameObject());
    _runtime.App.SetSleepTimeout(NeverSleep);

    _gameRoot = std::make_unique<GameRoot>(_runtime, _options.Root);
    _initialized = _gameRoot->Initialized.Subscribe([this] { _gameRoot->Run(); });
    _gameRoot->Initialize();
    if (_gameRoot->IsRunning() && _options.Start) {
        _commandLineStart = std::make_unique<CommandLineStart>(_gameRoot->MessageBroker(), *_options.Start);
        _commandLineStart->Start();
    }
}

void Bootstrapper::OnDestroy() {
    _commandLineStart.reset();
    _initialized.Dispose();
    _gameRoot.reset();
}

}  // namespace FSM
