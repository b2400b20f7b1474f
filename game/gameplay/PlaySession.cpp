/*
 * Runs one game by advancing a single game clock and by turning player actions into calls on the
 * manager and the drag. Step first runs the queued actions that are due, then the spawn clock,
 * then the freeze clock, and reports the countdown last. Events of the board, the score and the
 * drag come back through the subscriptions made in the constructor. Some of them set flags that
 * IsSpawnRunning reads, so a loss, a won level or an open offer stops the spawn clock until an
 * action clears its flag.
 */
#include "game/gameplay/PlaySession.h"

#include "common/inventory/BaseConsumableItemConfig.h"
#include "common/messages/UpdateConsumablesMessage.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "game/configs/IGamePlayConfig.h"
#include "game/configs/LevelsConfig.h"
#include "game/configs/OfferConfig.h"
#include "game/gameplay/GameMode.h"
#include "game/model/Field.h"
#include "game/model/GameField.h"
#include "game/profile/ITutorialManager.h"
#include "game/profile/IUserProfile.h"

#include <algorithm>
#include <utility>

namespace Tessera::GamePlay {

namespace {

// Float drift of summed steps must not hold back a moment that is due.
constexpr double DueEpsilon = 1e-9;

// An item that is not configured matches no uid; it is tested before Uid is read through it.
bool IsItem(const std::string& uid, const Configs::ConsumableItem& item) {
    return item && item->Uid() == uid;
}

}  // namespace

// Members are built in the order the header declares them, and each takes a reference to an
// earlier one: the game field to the field, the manager to the game field, the drag to the
// manager. Keep that order when adding members.
PlaySession::PlaySession(PlaySessionSetup setup)
    : _setup(std::move(setup)),
      _field(std::make_unique<Model::Field::Field>(_setup.Grid)),
      _gameField(std::make_shared<Model::Field::GameField>(*_field, _setup.Tutorial.IsActiveTutorial())),
      _gamePlayManager(std::make_unique<GamePlay::GamePlayManager>(_setup.RecordedLines, _setup.Mode, _setup.Config, _setup.Preferences,
                                                                   _setup.Tutorial, *_gameField, _setup.Bus, _setup.Profile, _setup.Random,
                                                                   _setup.Tables, _setup.Generators)),
      _drag(*_gamePlayManager) {
    _subscriptions += _gamePlayManager->FieldChanged().Subscribe([this](const UpdateData& update) { OnBoardChanged(update); });
    _subscriptions += _gamePlayManager->GameOver().Subscribe([this] { OnGameOver(); });
    _subscriptions += _gamePlayManager->Spawning().Subscribe([this] { OnSpawning(); });
    _subscriptions += _gameField->Changed().Subscribe([this] {
        // A new board replaces the old one wholesale: no hold and no line
        // held back for it survive it.
        _drag.Abandon();
        _drag.ForgetHeldBackSpawn();
    });
    _subscriptions += _drag.Changed().Subscribe([this](const DragUpdate& update) {
        // A merge ended the hold: the line it held back comes once the
        // merge has been reported to everyone, not in the middle of it.
        if (update.IsMerged()) {
            // A delay of zero still goes through the queue, so the line comes from RunDue and not
            // from inside this event.
            Later(0.0, [this] { _drag.RunHeldBackSpawn(); });
        }
    });
    _subscriptions += _setup.Bus.Receive<::Messages::UpdateConsumablesMessage>([this](const ::Messages::UpdateConsumablesMessage& message) {
        if (_setup.Config.ScoreConsumable() && message.Contains(_setup.Config.ScoreConsumable()->Uid())) {
            OnScoreChanged();
        }
    });
}

PlaySession::~PlaySession() {
    // Unsubscribing comes first, so that nothing raised by the teardown below calls back into a
    // session that is half gone.
    _subscriptions.Dispose();
    _drag.Abandon();
    _drag.ForgetHeldBackSpawn();
    _gamePlayManager->Dispose();
}

void PlaySession::NewGame() {
    _isAssisted = false;
    _gamePlayManager->NewGame();
    Start();
}

void PlaySession::Start() {
    _isStarted = true;
}

void PlaySession::SetIsTutorialHoldingLines(bool isHolding) {
    const bool wasHolding = std::exchange(_isTutorialHoldingLines, isHolding);
    // Only the change from held to released counts, so a repeated false brings no extra line. The
    // clock is zeroed even when another hold, such as a pause, prevents the line at once.
    if (wasHolding && !isHolding) {
        _spawnClock = 0.0;
        if (IsSpawnRunning()) {
            OnSpawnDue();
        }
    }
}

bool PlaySession::IsSpawnRunning() const {
    // Each condition is a hold of its own: lifting one does not restart the clock while another
    // stands. The clock keeps its value meanwhile.
    return _isStarted && !_pauses.IsStopped() && !_isFrozen && !_drag.IsSpawnHeldBack() && !_isLost && !_isLevelComplete && !_isOfferOpen &&
           !_isTutorialHoldingLines;
}

// ---- time -------------------------------------------------------------------

void PlaySession::Step(double seconds) {
    if (_pauses.IsStopped() || seconds <= 0.0) {
        return;
    }
    _gameTime += seconds;
    // Due actions run before IsSpawnRunning is asked, so a flag they change already counts in this
    // step.
    RunDue();
    if (IsSpawnRunning()) {
        _spawnClock += seconds;
        // Ten steps of 0.1 sum to slightly less than 1.0, and the epsilon makes a time of 1 due on
        // the tenth. A step brings at most one timed line and the excess is dropped: with a time
        // of 10, a clock at 9.5 and a step of 1 give a line and a clock of 0, not 0.5.
        if (_spawnClock + DueEpsilon >= static_cast<double>(_setup.Config.TimeSpawnLines())) {
            _spawnClock = 0.0;
            OnSpawnDue();
        }
    }
    // This comes after the spawn clock's turn, so a freeze that ends here lets that clock count
    // from the next step on.
    if (_isFrozen) {
        _freezeClock += seconds;
        if (_freezeClock + DueEpsilon >= static_cast<double>(_setup.Config.TimeFroze())) {
            EndFreeze();
        }
    }
    _countdown.Raise(static_cast<float>(_spawnClock));
}

void PlaySession::Later(double seconds, std::function<void()> action) {
    // The moment is set in game time, so a pause postpones it by as long as it lasts.
    _pending.push_back({_gameTime + seconds, std::move(action)});
}

void PlaySession::RunDue() {
    // An action may ask for more; those wait for their own moment.
    while (true) {
        // The search starts over after each action, and of several due actions the one asked for
        // first runs first, whatever their due times.
        const auto due = std::find_if(_pending.begin(), _pending.end(),
                                      [this](const Pending& pending) { return pending.Due <= _gameTime + DueEpsilon; });
        if (due == _pending.end()) {
            return;
        }
        // The action is moved out and its entry erased before the call, because the action may
        // append to the queue or clear it, which would invalidate the iterator.
        auto action = std::move(due->Action);
        _pending.erase(due);
        action();
    }
}

void PlaySession::OnSpawnDue() {
    // No line may push the board up under the player's finger: it waits for the drop.
    if (_drag.HoldBackSpawn([this] { SpawnByTime(); })) {
        return;
    }
    SpawnByTime();
}

void PlaySession::SpawnByTime() {
    _gamePlayManager->UpdateFieldByTime();
    Later(CheckSpawnDelay, [this] { CheckSpawn(); });
}

void PlaySession::CheckSpawn() {
    // A board with no two equal pieces left gets its next line at once.
    // Recorded lines come only where the recording's spawns did.
    if (!_isStarted || _setup.RecordedLines || _gamePlayManager->ExistMoves() || _setup.Tutorial.IsActiveTutorial()) {
        return;
    }
    if (!_isFrozen) {
        _spawnClock = 0.0;
        if (IsSpawnRunning()) {
            OnSpawnDue();
        }
        return;
    }
    // While frozen, IsSpawnRunning is false and the usual path would bring nothing, so the line is
    // asked of the manager directly and the freeze goes on.
    UpdateData spawn;
    spawn.IsSpawn = true;
    _gamePlayManager->UpdateGamePlay(std::move(spawn));
    _gamePlayManager->UpdateGravity();
}

// ---- reports ----------------------------------------------------------------

void PlaySession::OnBoardChanged(const UpdateData& update) {
    // Listeners get this update before CheckSpawn can cause another one.
    _fieldChanged.Raise(update);
    if (update.RemoveLines == 0) {
        CheckSpawn();
    }
}

void PlaySession::OnGameOver() {
    // The flag is set before the request goes out, so a listener that answers from within the
    // event finds the loss open and its action is taken.
    _isLost = true;
    Request({PlayRequest::Kind::Lost, Count(_setup.Config.LevelConsumable()->Uid()), Count(_setup.Config.ScoreConsumable()->Uid()), {}, 0});
}

void PlaySession::OnSpawning() {
    // The mode is recognised by the address of its rules object, not by comparing contents.
    if (!_setup.Offers || &_setup.Mode.Rules() != &GameMode::Endless()) {
        return;
    }
    const int score = Count(_setup.Config.ScoreConsumable()->Uid());
    const int band = _setup.Offers->GetIndex(score);
    if (band == -1 || band == _offerBand) {
        return;
    }
    _offerBand = band;
    // Odd bands offer the freeze and even ones the line removal: band 1 gives the first, band 2
    // the second.
    const auto& booster = band % 2 == 1 ? _setup.Config.FrozeConsumable() : _setup.Config.Remove3LineConsumable();
    _isOfferOpen = true;
    Request({PlayRequest::Kind::OfferWanted, 0, score, booster ? booster->Uid() : std::string(), 1});
}

void PlaySession::OnScoreChanged() {
    if (&_setup.Mode.Rules() != &GameMode::Stage() || _isLevelComplete) {
        return;
    }
    const int score = Count(_setup.Config.ScoreConsumable()->Uid());
    const int level = Count(_setup.Config.LevelConsumable()->Uid());
    // The score must exceed the level's mark: with a mark of 100, a score of 100 does not win and
    // 101 does.
    if (score > _gamePlayManager->LevelsConfig().GetScoreByLevel(level)) {
        LevelComplete(level, score);
    }
}

void PlaySession::LevelComplete(int level, int score) {
    // Set first, because the score and level changes below can be heard on the bus, and
    // OnScoreChanged must not win the level again.
    _isLevelComplete = true;
    Later(ClearBoardDelay, [this] { _gamePlayManager->RemoveBottomLines(_setup.Grid.CountRows(), true); });
    // The stock moves on while the locals keep the old values: winning level 3 stores level 4 and
    // score 0, yet the request and the reward lookup still use 3.
    SetCount(_setup.Config.LevelConsumable()->Uid(), level + 1);
    SetCount(_setup.Config.ScoreConsumable()->Uid(), 0);
    PlayRequest request{PlayRequest::Kind::LevelComplete, level, score, {}, 0};
    const auto rewards = _gamePlayManager->LevelsConfig().GetRewardByLevel(level);
    if (rewards.empty()) {
        Engine::Log::Error("The level table has no reward for level " + std::to_string(level));
    } else {
        // The reward is the player's as the level is won.
        request.Uid = rewards.front().Uid;
        request.Count = rewards.front().Count;
        SetCount(request.Uid, Count(request.Uid) + request.Count);
    }
    Request(std::move(request));
}

void PlaySession::Request(PlayRequest request) {
    _requested.Raise(request);
}

// ---- actions ----------------------------------------------------------------

bool PlaySession::Apply(const PlayAction& action) {
    const bool isTaken = Take(action);
    if (isTaken) {
        _applied.Raise(action);
    }
    return isTaken;
}

bool PlaySession::Take(const PlayAction& action) {
    using Kind = PlayAction::Kind;
    switch (action.Type) {
    case Kind::Capture:
        return !_drag.IsHolding() && _drag.Capture(action.Index, action.Point, action.DrawnAt);
    case Kind::MoveTo:
        if (!_drag.IsHolding()) {
            return false;
        }
        _drag.MoveTo(action.Point);
        return true;
    case Kind::Drop:
    case Kind::CancelDrag: {
        if (!_drag.IsHolding()) {
            return false;
        }
        const DragSession::Drop drop = action.Type == Kind::Drop ? _drag.DropAt(action.Point) : _drag.DropOffBoard();
        if (drop.IsOnFreeCell) {
            ReleaseHold(-1);
            return true;
        }
        // The block glides home; the board settles once it is there.
        _drag.PutBack(drop.Index);
        // The hold is released only after the glide time; the target cell is captured by value
        // because drop is gone by then.
        Later(static_cast<double>(_setup.Config.TimeSmoothPlaceBlock()), [this, movedTo = drop.MovedTo] { ReleaseHold(movedTo); });
        return true;
    }
    case Kind::UseBooster:
        return UseBooster(action.Uid);
    case Kind::ContinueLost:
        if (!_isLost) {
            return false;
        }
        ++_numContinue;
        // Cleared before the manager is called, so a new loss reported during these calls is not
        // wiped out.
        _isLost = false;
        _gamePlayManager->ContinueGame();
        _gamePlayManager->RemoveBottomLines(RemovedLines, true);
        return true;
    case Kind::GiveUp:
        if (!_isLost) {
            return false;
        }
        // The game stays lost: only the count of continues is reset, and the spawn clock remains
        // stopped.
        _numContinue = 0;
        return true;
    case Kind::NextLevel:
        if (!_isLevelComplete) {
            return false;
        }
        _isLevelComplete = false;
        // The lines held back for the level's end come again.
        _gamePlayManager->UpdateGamePlay(UpdateData{});
        return true;
    case Kind::AnswerOffer:
        if (!_isOfferOpen) {
            return false;
        }
        // Either answer closes the offer; IsAccepted is not read here and reaches listeners
        // through the applied event.
        _isOfferOpen = false;
        return true;
    case Kind::Restart:
        ResetAfterRestart();
        return true;
    }
    return false;
}

void PlaySession::ResetAfterRestart() {
    _drag.Abandon();
    _drag.ForgetHeldBackSpawn();
    // Queued work belongs to the old game: a delayed board clearing, for one, would otherwise
    // strike the new board.
    _pending.clear();
    if (_isFrozen) {
        EndFreeze();
    }
    // Together, so that nobody hearing the change sees the new score at the old level.
    _setup.Profile.Inventory().Inventory().UpdateConsumables(
        {{_setup.Config.ScoreConsumable()->Uid(), 0}, {_setup.Config.LevelConsumable()->Uid(), 1}});
    _isLost = false;
    _isLevelComplete = false;
    _isOfferOpen = false;
    _isAssisted = false;
    _spawnClock = 0.0;
    _gamePlayManager->Restart();
    _isStarted = true;
}

void PlaySession::ReleaseHold(int movedTo) {
    // A delayed release may find the hold already ended, for instance by a new board, so it is
    // checked again.
    if (_drag.IsHolding()) {
        _drag.Release(movedTo);
    }
    // A line that came due while the block was held has waited for this.
    _drag.RunHeldBackSpawn();
}

bool PlaySession::UseBooster(const std::string& uid) {
    if (_setup.Tutorial.IsActiveTutorial()) {
        return false;
    }
    const bool isRemoveLines = IsItem(uid, _setup.Config.Remove3LineConsumable());
    const bool isFreeze = IsItem(uid, _setup.Config.FrozeConsumable());
    if (!isRemoveLines && !isFreeze) {
        return false;
    }
    const int count = Count(uid);
    if (count < 1) {
        // The request is made but the action counts as not taken, so it is not reported as
        // applied.
        Request({PlayRequest::Kind::BoosterWanted, 0, 0, uid, 1});
        return false;
    }
    if (isFreeze && _isFrozen) {
        // The board is frozen already: a second freeze would not add to it.
        return false;
    }
    // The stock is charged only after every refusal above has been passed.
    SetCount(uid, count - 1);
    if (isRemoveLines) {
        _gamePlayManager->RemoveBottomLines(RemovedLines, true);
    } else {
        Freeze();
    }
    return true;
}

void PlaySession::Freeze() {
    // A line held back for the block in hand is dropped with the freeze.
    _drag.ForgetHeldBackSpawn();
    // The spawn clock is not reset here: stopped at 4 seconds, it goes on from 4 when the freeze
    // ends, unless something else zeroes it.
    _isFrozen = true;
    _freezeClock = 0.0;
    _gamePlayManager->FrozeTimer(true);
    _freezeChanged.Raise(true);
}

void PlaySession::EndFreeze() {
    _isFrozen = false;
    _freezeClock = 0.0;
    _gamePlayManager->FrozeTimer(false);
    _freezeChanged.Raise(false);
}

// ---- stock ------------------------------------------------------------------

int PlaySession::Count(const std::string& uid) const {
    return _setup.Profile.Inventory().Inventory().GetConsumableCount(uid);
}

// Takes the new total, not a difference, so callers read Count first and do the sum themselves.
void PlaySession::SetCount(const std::string& uid, int count) {
    _setup.Profile.Inventory().Inventory().UpdateConsumables({{uid, count}});
}

}  // namespace Tessera::GamePlay
