#pragma once

namespace Tessera::View {

// The three play-screen timers owned by the game view.
enum class TypeTimer {
    SpawnTimer = 0,   // the interval between new lines
    FrozeTimer = 1,   // how long the freeze booster lasts
    UpdateTimer = 2,  // every frame: drives the on-screen countdown
};

}  // namespace Tessera::View
