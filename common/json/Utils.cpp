/*
 * Passes a destroy request on to the object's own scene; the handle overload unwraps its pointer
 * and relies on the other's null check.
 */
#include "common/json/Utils.h"

#include "engine/scene/Scene.h"

namespace Common {

void Utils::Destroy(const Engine::Handle<Engine::GameObject>& object, double delaySeconds) {
    Destroy(object.Get(), delaySeconds);
}

void Utils::Destroy(Engine::GameObject* object, double delaySeconds) {
    if (object == nullptr || object->IsDestroyed()) {
        return;
    }
    object->GetScene().Destroy(*object, delaySeconds);
}

}  // namespace Common
