/*
 * Turns what a play session reports into the figures of one game record. Merge records from drags
 * and board updates pass through CountMerges, steps add play time, and a loss or a won level ends
 * the record through Finish. Counted decides whether a record may be written at that moment and
 * hands it out, so the handlers keep no pointer to it between reports. The length of the running
 * chain and the last counted game time are the state shared between calls.
 */
#include "game/gameplay/StatisticsCounter.h"

#include "game/gameplay/DragUpdate.h"
#include "game/gameplay/MergeData.h"
#include "game/gameplay/PlayRequest.h"
#include "game/gameplay/PlaySession.h"
#include "game/gameplay/UpdateData.h"
#include "game/profile/ITutorialManager.h"
#include "game/profile/PlayerStatistics.h"

#include <algorithm>
#include <utility>

namespace Tessera::GamePlay {

StatisticsCounter::StatisticsCounter(PlaySession& session, const Tutorial::ITutorialManager& tutorial,
                                     Profile::PlayerStatistics& statistics, std::string mode, bool isRelaxed, bool isResumed,
                                     std::function<std::int32_t()> score)
    : _session(session),
      _tutorial(tutorial),
      _statistics(statistics),
      _mode(std::move(mode)),
      _isRelaxed(isRelaxed),
      _score(std::move(score)),
      _countedGameTime(session.GameTime()) {
    // This ends the old record directly, not through the counter's own Finish, so it keeps the
    // score it already had instead of taking one from the new game.
    if (!isResumed) {
        // Its board is gone: the player chose a new game over it.
        _statistics.Finish(_mode);
    }
    // The handlers capture this. The subscriptions are the last member declared, so they are
    // destroyed first, while the fields the handlers use still exist.
    _subscriptions += _session.FieldChanged().Subscribe([this](const UpdateData& update) { OnBoardChanged(update); });
    _subscriptions += _session.DragChanged().Subscribe([this](const DragUpdate& update) { OnDragChanged(update); });
    _subscriptions += _session.Requested().Subscribe([this](const PlayRequest& request) { OnRequest(request); });
    _subscriptions += _session.Countdown().Subscribe([this](float) { OnStep(); });
}

void StatisticsCounter::Restarted() {
    // The score is read at this moment, so the call must come while the callback still answers for
    // the old game.
    Finish(_score());
}

Profile::GameRecord* StatisticsCounter::Counted() {
    // Between a loss and its answer, and between stage levels, no game is under way.
    if (_tutorial.IsActiveTutorial() || _session.IsLost() || _session.IsLevelComplete()) {
        return nullptr;
    }
    Profile::GameRecord& game = _statistics.Play(_mode, _isRelaxed);
    // A kept game continued at the relaxed pace is no longer a ranked one.
    game.IsRelaxed = game.IsRelaxed || _isRelaxed;
    // Nor is one the coach helped with, even when it is left and continued later.
    game.IsAssisted = game.IsAssisted || _session.IsAssisted();
    return &game;
}

void StatisticsCounter::CountMerges(const MovingData& records, bool isTurnStart) {
    std::int32_t merges = 0;
    std::int32_t highest = 0;
    for (const auto& record : records.Data()) {
        if (record->Result() == MoveResult::Merge) {
            ++merges;
            highest = std::max(highest, static_cast<const MergeData&>(*record).Value);
        }
    }
    if (merges == 0) {
        return;
    }
    Profile::GameRecord* game = Counted();
    if (!game) {
        return;
    }
    // A drop with 2 merges sets the chain to 2; board updates with 1 and then 3 merges raise it to
    // 3 and 6, and 6 is what LongestChain is compared with.
    _chain = isTurnStart ? merges : _chain + merges;
    game->Merges += merges;
    game->LongestChain = std::max(game->LongestChain, _chain);
    game->HighestPiece = std::max(game->HighestPiece, highest);
    game->Score = _score();
}

void StatisticsCounter::OnBoardChanged(const UpdateData& update) {
    // New lines that merge as they rise are a turn of their own.
    if (update.IsSpawn) {
        _chain = 0;
    }
    CountMerges(update.MovingData, false);
}

void StatisticsCounter::OnDragChanged(const DragUpdate& update) {
    CountMerges(update.Records, true);
}

void StatisticsCounter::OnRequest(const PlayRequest& request) {
    if (request.Type == PlayRequest::Kind::Lost || request.Type == PlayRequest::Kind::LevelComplete) {
        Finish(request.Score);
    }
}

void StatisticsCounter::OnStep() {
    const double now = _session.GameTime();
    // The mark moves on even when nothing is counted, so 30 seconds of tutorial are not added to
    // the first counted step after it.
    const double seconds = now - std::exchange(_countedGameTime, now);
    if (Profile::GameRecord* game = Counted()) {
        game->Seconds += seconds;
    }
}

void StatisticsCounter::Finish(std::int32_t score) {
    if (_tutorial.IsActiveTutorial()) {
        return;
    }
    // Books the time since the last step before the record is closed.
    OnStep();
    _chain = 0;
    if (Profile::GameRecord* game = _statistics.InProgress(_mode)) {
        game->Score = score;
        game->IsAssisted = game->IsAssisted || _session.IsAssisted();
        _statistics.Finish(_mode);
    }
}

}  // namespace Tessera::GamePlay
