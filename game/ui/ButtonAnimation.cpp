/*
 * Starts one punch tween on the object's scale, linked to this component, from Start.
 */
#include "game/ui/ButtonAnimation.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace Tessera::UI {

void ButtonAnimation::Start() {
    _tweens.PunchScale(GetGameObject(), {Punch, Punch}, Duration, Vibrato, Elasticity).SetLink(*this);
}

}  // namespace Tessera::UI
