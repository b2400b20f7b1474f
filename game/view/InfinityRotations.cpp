#include "game/view/InfinityRotations.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace Tessera::View {

void InfinityRotations::Update() {
    const float degrees = GetTransform().LocalRotation() + _speed * static_cast<float>(GetTime().DeltaTime());
    // Kept within one turn, so a long session does not wear the angle's precision away.
    GetTransform().SetLocalRotation(std::fmod(degrees, 360.0F));
}

}  // namespace Tessera::View
