/*
 * Sets its object's scale to zero on start and hands the tween manager a delayed, overshooting
 * growth back to 1.0.
 */
#include "game/ui/PopIn.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"

namespace Tessera::UI {

void PopIn::Start() {
    Engine::GameObject& object = GetGameObject();
    object.GetTransform().SetLocalScale({0.0F, 0.0F});
    _tweens.Scale(object, 1.0F, Duration).SetDelay(_delay).SetEase(Engine::Ease::OutBack).SetUnscaled().SetLink(*this);
}

}  // namespace Tessera::UI
