/*
 * Passes the frame's scaled and unscaled delta times to the tween manager's Update.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"

namespace Engine {

void TweenRunner::Update() {
    const Time& time = GetTime();
    _tweens.Update(time.DeltaTime(), time.UnscaledDeltaTime());
}

}  // namespace Engine
