/*
 * Runs the searcher on a session's current board and flattens the chosen drag into a list of
 * cells.
 */
#include "game/coach/Hint.h"

#include "game/configs/IGamePlayConfig.h"
#include "game/gameplay/PlaySession.h"
#include "game/model/GameField.h"

#include <utility>

namespace Tessera::Coach {

// The interval is read before world is moved from: _spawnInterval is declared ahead of _searcher,
// and members are initialised in that order.
Hint::Hint(World world) : _spawnInterval(world.Config->TimeSpawnLines()), _searcher(std::move(world), Searcher::Options{}) {}

std::vector<int> Hint::For(GamePlay::PlaySession& session) {
    std::vector<int> cells;
    if (session.IsLost() || session.Drag().IsHolding() || !session.GamePlayManager().IsSettled()) {
        return cells;
    }
    const auto drag = _searcher.Choose(session.GameField().Field(), Situation::Of(session, _spawnInterval, ReactionSeconds));
    if (!drag) {
        return cells;
    }
    cells.push_back(drag->RootIndex);
    // Path has a fixed size; only its first Steps entries belong to the drag.
    cells.insert(cells.end(), drag->Path.begin(), drag->Path.begin() + static_cast<std::ptrdiff_t>(drag->Steps));
    return cells;
}

}  // namespace Tessera::Coach
