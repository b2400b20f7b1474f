#pragma once

#include "game/coach/BoardSandbox.h"
#include "game/coach/Drag.h"

#include <functional>

namespace Tessera::Model::Field {
class IField;
}

namespace Tessera::Coach {

// Every drag a finger could make that is worth trying, each played from the
// board on the sandbox (which keeps the board): pick up each block that has
// room to move (by its leftmost piece), lift it straight up as far as the
// rules let it go, row by row, and from each height slide it sideways cell by
// cell until the rules stop it or it merges. Which drag to try is all this
// plans: where a block lands, what merges and what falls are the sandbox's
// answers, given to onTried for every drag the session let capture, with the
// sandbox's board as the drag left it.
void TryEveryDrag(const Model::Field::IField& board, BoardSandbox& sandbox,
                  const std::function<void(const Drag&, const BoardSandbox::Tried&)>& onTried);

}  // namespace Tessera::Coach
