#include "game/flow/Bootstrapper.h"

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenRunner.h"

namespace FSM {

void Bootstrapper::Start() {
    _runtime.App.SetTargetFrameRate(TargetFrameRate);
    _runtime.Tweens.SetCapacity(TweenCapacity, SequenceCapacity);
    GetGameObject().AddComponent<Engine::TweenRunner>(_runtime.Tweens);
    GetScene().KeepAcrossScenes(GetGameObject());
    _runtime.App.SetSleepTimeout(NeverSleep);
}

}  // namespace FSM
