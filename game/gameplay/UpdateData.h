#pragma once

#include "game/gameplay/MovingData.h"

namespace Tessera::GamePlay {

// One queued board update and the records produced while processing it.
struct UpdateData {
    bool CheckGameOver = false;  // follows a spawn request; informational
    bool IsSpawn = false;        // test for game over, then push up and spawn
    GamePlay::MovingData MovingData;
    int RemoveLines = 0;  // bottom rows to remove, 0 for none
};

}  // namespace Tessera::GamePlay
