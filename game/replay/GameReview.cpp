/*
 * Plays a recorded game again and, at each pick-up, compares the player's drag with the best one
 * the searcher finds. Analyse steps the game to the next action, has Judge look at the board, and
 * only then applies the action, as the search needs the board from before the pick-up. PlayedFrom
 * reads the drag ahead from the recording. The position is kept between calls, so the next slice
 * carries on there.
 */
#include "game/replay/GameReview.h"

#include "game/coach/Hint.h"
#include "game/coach/Situation.h"
#include "game/gameplay/PlayRules.h"
#include "game/model/GameField.h"
#include "game/model/IFieldConfig.h"

#include <algorithm>
#include <utility>
#include <variant>

namespace Tessera::Replay {

namespace {

using GamePlay::PlayAction;

const PlayAction* PlayerAction(const RecordedAction& recorded) {
    return std::get_if<PlayAction>(&recorded.What);
}

}  // namespace

// The game is built from the member, as the parameter has been moved from by then. This relies on
// _recording being declared before _game.
GameReview::GameReview(const GamePlay::PlayRules& rules, ActionRecording recording, Coach::Searcher::Options options)
    : _rules(rules), _recording(std::move(recording)), _game(_rules, _recording), _searcher(_rules, options) {}

GameReview::~GameReview() = default;

double GameReview::Progress() const {
    return _recording.Actions.empty() ? 1.0 : static_cast<double>(_next) / static_cast<double>(_recording.Actions.size());
}

bool GameReview::Analyse(std::size_t drags) {
    auto& session = _game.Session();
    std::size_t looked = 0;
    // Captures that Judge passes over count towards the limit too.
    while (!IsDone() && looked < drags) {
        const RecordedAction& recorded = _recording.Actions[_next];
        // From step 100 to an action at 120 this runs 20 steps; a second action at 120 runs none.
        for (; _step < recorded.Step; ++_step) {
            session.Step(_recording.StepSeconds);
        }
        const PlayAction* action = PlayerAction(recorded);
        if (action && action->Type == PlayAction::Kind::Capture) {
            Judge(_next);
            ++looked;
        }
        _game.Apply(recorded);
        ++_next;
    }
    return IsDone();
}

// The index must be that of a capture. With a pick-up at cell 7 and points in cells 7, 8, 8 and
// 13, the drag gets 8 and 13; points off the grid add nothing.
Coach::Drag GameReview::PlayedFrom(std::size_t capture) const {
    const auto& grid = *_rules.Grid;
    Coach::Drag drag;
    drag.RootIndex = PlayerAction(_recording.Actions[capture])->Index;
    int at = drag.RootIndex;
    for (std::size_t i = capture + 1; i < _recording.Actions.size(); ++i) {
        const PlayAction* action = PlayerAction(_recording.Actions[i]);
        if (!action) {
            continue;
        }
        if (action->Type != PlayAction::Kind::MoveTo && action->Type != PlayAction::Kind::Drop) {
            break;
        }
        // The finger's cells in turn: the session takes a drag as a walk from
        // cell to cell, whatever the finger did in between.
        const auto cell = action->Point.Cell();
        if (grid.IsValidIndices(cell.X, cell.Y) && grid.GetIndex(cell) != at) {
            at = grid.GetIndex(cell);
            drag.Add(at);
        }
        // Tested after the cell was added, since the drop may be the first point in its cell.
        if (action->Type == PlayAction::Kind::Drop) {
            break;
        }
    }
    return drag;
}

void GameReview::Judge(std::size_t capture) {
    auto& session = _game.Session();
    // The coach looks only where the hint would: at a settled board the player may pick up.
    if (session.IsLost() || session.Drag().IsHolding() || !session.GamePlayManager().IsSettled()) {
        return;
    }
    const Coach::Drag played = PlayedFrom(capture);
    if (played.Steps == 0) {
        return;
    }
    const auto situation = Coach::Situation::Of(session, _rules.Config->TimeSpawnLines(), Coach::Hint::ReactionSeconds);
    const auto judgement = _searcher.Judge(session.GameField().Field(), situation, played);
    if (!judgement.Best || !judgement.IsPlayable) {
        return;
    }
    ++_judged;
    const double lost = judgement.BestValue - judgement.PlayedValue;
    if (lost > 0.0) {
        Keep({capture, _recording.Actions[capture].Step, played, *judgement.Best, lost});
    }
}

// Keeps the list in falling order; on a tie the earlier drop stays ahead. With 5, 3, 2 kept, a new
// 4 pushes out the 2.
void GameReview::Keep(CostlyDrop drop) {
    const auto at = std::find_if(_costliest.begin(), _costliest.end(), [&drop](const CostlyDrop& kept) { return drop.Lost > kept.Lost; });
    _costliest.insert(at, std::move(drop));
    if (_costliest.size() > Named) {
        _costliest.pop_back();
    }
}

}  // namespace Tessera::Replay
