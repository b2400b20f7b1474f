/*
 * Counts the remaining time down by each frame's delta and requests destruction once, the done
 * flag blocking repeats.
 */
#include "game/view/PSAutoDesdroy.h"

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

namespace Tessera::View {

void PSAutoDesdroy::Update() {
    if (_isDone) {
        return;
    }
    _left -= GetTime().DeltaTime();
    if (_left <= 0.0) {
        _isDone = true;
        GetScene().Destroy(GetGameObject());
    }
}

}  // namespace Tessera::View
