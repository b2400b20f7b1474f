#pragma once

#include "game/configs/IGamePlayConfig.h"
#include "game/flow/BaseGameFSMObject.h"
#include "game/gameplay/PlaySession.h"

namespace Tessera::Tests {

// Steps the play screen's game just far enough for its line clock to bring
// the next line now; nothing when the clock stands (paused, frozen, lost, a
// line held back), as no line would come then.
inline void SpawnNow(FSM::BaseGameFSMObject& state) {
    GamePlay::PlaySession* session = state.Session();
    if (session && session->IsSpawnRunning() && state.GamePlayConfig()) {
        session->Step(static_cast<double>(state.GamePlayConfig()->TimeSpawnLines()) - session->SpawnClock());
    }
}

}  // namespace Tessera::Tests
