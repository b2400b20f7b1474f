#include "game/coach/Situation.h"

#include "game/gameplay/PlaySession.h"

#include <algorithm>
#include <cmath>

namespace Tessera::Coach {

Situation Situation::Of(const GamePlay::PlaySession& session, double spawnInterval, double reactionTime) {
    Situation situation;
    situation.MaxValue = session.GamePlayManager().MaxValue();
    if (session.IsSpawnRunning() && reactionTime > 0.0) {
        // The drag now lands at once; the next ones come a reaction time apart.
        const double left = std::max(spawnInterval - session.SpawnClock(), 0.0);
        situation.DragsBeforeLine = std::max(1, static_cast<int>(std::ceil(left / reactionTime)));
    }
    return situation;
}

}  // namespace Tessera::Coach
