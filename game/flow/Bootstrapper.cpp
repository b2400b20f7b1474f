#include "game/flow/Bootstrapper.h"

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace FSM {

void Bootstrapper::Start() {
    _runtime.App.SetTargetFrameRate(TargetFrameRate);
    GetScene().KeepAcrossScenes(GetGameObject());
    _runtime.App.SetSleepTimeout(NeverSleep);
}

}  // namespace FSM
