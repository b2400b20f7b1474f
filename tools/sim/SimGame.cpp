/*
 * Plays one complete game as a discrete-event loop: Session keeps a simulated clock and a few due
 * times, jumps to the earliest and runs its handler, so no real time is waited out. Handlers
 * change the board through the gameplay manager, whose signals come back into the session to set
 * new due times, count results or mark the game as lost. Windows and held-back spawns share the
 * spawn timer's pause counter, so a pause that is taken has to be given back once. PlayGame builds
 * a fresh Session per call, because Run does not reset the state it leaves behind.
 */
#include "tools/sim/SimGame.h"

#include "common/inventory/IInventory.h"
#include "common/messages/UpdateConsumablesMessage.h"
#include "engine/core/MessageBus.h"
#include "engine/core/RandomGenerator.h"
#include "game/configs/LevelsConfig.h"
#include "game/gameplay/DragSession.h"
#include "game/gameplay/GameMode.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/model/Field.h"
#include "game/model/GameField.h"
#include "tools/sim/HeadlessServices.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <stdexcept>
#include <string>

namespace Tessera::Sim {

namespace {

// Due time of an event that is not scheduled: it loses every std::min against a real time, so idle
// events need no flag of their own.
constexpr double Never = std::numeric_limits<double>::infinity();
// The play screen checks for a missing pair this long after every timed spawn.
constexpr double SpawnCheckDelay = 0.5;
// The board is cleared this long after a level-up.
constexpr double LevelClearDelay = 0.5;

// The spawn timer of the play screen: it counts game time while no pause is in
// force and fires when the period is reached; a forced reset restarts the count.
struct SpawnTimer {
    double Period = 10.0;
    double Counted = 0.0;
    int Pauses = 0;

    bool IsRunning() const { return Pauses <= 0; }
    // With a period of 10 and 4 seconds counted, a running timer at time 20 is due at 26. An
    // overrun count is due now, not in the past.
    double DueAt(double now) const { return IsRunning() ? now + std::max(0.0, Period - Counted) : Never; }
};

class Session final {
public:
    // The world and options are kept by reference and must outlive the session. The game's
    // generator and the bot both start from the one seed, the bot's mixed with a constant so the
    // two do not share a starting value.
    Session(const SimWorld& world, const SimOptions& options, std::uint64_t seed)
        : _world(world),
          _options(options),
          _random(seed),
          _profile(_bus),
          _field(*world.Grid),
          _gameField(_field, false),
          _manager(_replay, *options.Mode, *world.GamePlayConfig, nullptr, _tutorial, _gameField, _bus, _profile, _random, world.Tables),
          _drag(_manager),
          _bot(options.Bot, seed ^ 0x9E3779B97F4A7C15ULL, world, options.MaxLift, options.SearchDepth),
          _isStage(options.Mode == &GamePlay::GameMode::Stage()),
          _scoreUid(world.GamePlayConfig->ScoreConsumable()->Uid()),
          _levelUid(world.GamePlayConfig->LevelConsumable()->Uid()) {
        _result.Seed = seed;
        _timer.Period = options.SpawnInterval > 0.0 ? options.SpawnInterval : world.GamePlayConfig->TimeSpawnLines();
        _subscriptions.push_back(_manager.FieldChanged().Subscribe([this](const GamePlay::UpdateData& update) { OnFieldChanged(update); }));
        _subscriptions.push_back(_manager.GameOver().Subscribe([this] { _isLost = true; }));
        _subscriptions.push_back(_manager.Spawning().Subscribe([this] { OnSpawning(); }));
        _subscriptions.push_back(_field.Merged().Subscribe([this](int, int, int) { ++_result.Merges; }));
        if (_isStage) {
            _subscriptions.push_back(_bus.Receive<::Messages::UpdateConsumablesMessage>(
                [this](const ::Messages::UpdateConsumablesMessage& message) { OnConsumables(message); }));
        }
    }

    GameResult Run() {
        auto& inventory = Inventory();
        // A new game: the highest value back to the floor, the score to 0; a new player's stage level is 1.
        inventory.UpdateConsumables({{_world.GamePlayConfig->MaxValueConsumable()->Uid(), _world.GamePlayConfig->MinNumberValue()},
                                     {_scoreUid, 0},
                                     {_levelUid, 1}});
        _manager.NewGame();
        _botLookAt = _options.ReactionTime;
        while (!_isLost) {
            const double spawnAt = _timer.DueAt(_now);
            const double checkAt = _checks.empty() ? Never : _checks.front();
            // The due times are copied into next unchanged, so the exact comparisons below are
            // sound. On a tie the first matching branch wins and the other event runs on the next
            // pass without time moving: with a spawn and a bot look both at 10.0, the bot sees the
            // board after the spawn.
            const double next = std::min({spawnAt, checkAt, _clearAt, _continueAt, _offerEndsAt, _botLookAt});
            if (next == Never) {
                break;
            }
            // An event due exactly at the limit is still played; only a later one ends the game,
            // with the clock set to the limit itself.
            if (next > _options.MaxSeconds) {
                _result.IsCapped = true;
                Advance(_options.MaxSeconds);
                break;
            }
            Advance(next);
            if (next == spawnAt) {
                // Zeroed before the spawn is handled, or the timer would be due again at the same
                // moment.
                _timer.Counted = 0.0;
                OnSpawnElapsed();
            } else if (next == checkAt) {
                _checks.pop_front();
                OnCheckSpawn();
            } else if (next == _clearAt) {
                _clearAt = Never;
                _manager.RemoveBottomLines(_world.Grid->CountRows(), true);
                _continueAt = _now + _options.ReactionTime;
            } else if (next == _continueAt) {
                ContinueAfterLevelUp();
            } else if (next == _offerEndsAt) {
                // The offer is skipped: nothing granted, the countdown goes on.
                _offerEndsAt = Never;
                CloseWindow();
            } else {
                BotTurn();
            }
        }
        _result.Seconds = _now;
        _result.HighestValue = _manager.MaxValue();
        // A level-up sets the score counter back to 0, so the total needs the banked part: levels
        // finished at 120 and 300 with 40 on the counter give 460.
        _result.Score = _bankedScore + Inventory().GetConsumableCount(_scoreUid);
        _result.Level = _isStage ? Inventory().GetConsumableCount(_levelUid) : 0;
        return _result;
    }

private:
    Common::IInventory& Inventory() { return _profile.Inventory().Inventory(); }

    void Advance(double to) {
        if (_timer.IsRunning()) {
            // Counted before the event's handler can change the pauses, so the stretch just passed
            // is judged by the pause state that held during it.
            _timer.Counted += to - _now;
        }
        _now = to;
    }

    // The spawn timer fired: a held block holds the spawn back until it is dropped.
    void OnSpawnElapsed() {
        if (_drag.HoldBackSpawn([this] { OnTimeToSpawn(); })) {
            // The pause keeps a second spawn from falling due while this one waits; OnDropped
            // gives it back.
            ++_timer.Pauses;
            return;
        }
        OnTimeToSpawn();
    }

    void OnTimeToSpawn() {
        _manager.UpdateFieldByTime();
        _checks.push_back(_now + SpawnCheckDelay);
    }

    // No two equal pieces left: the next line comes at once.
    void OnCheckSpawn() {
        // The loop tests for a lost game only between events, so this test covers calls that
        // arrive through a signal in the middle of one.
        if (_isLost || _manager.ExistMoves()) {
            return;
        }
        // The count restarts even when the timer is paused; in that case no line comes now, and a
        // full period runs once the pauses end.
        _timer.Counted = 0.0;
        if (_timer.IsRunning()) {
            OnSpawnElapsed();
        }
    }

    void OnFieldChanged(const GamePlay::UpdateData& update) {
        // Only a bot that found no drag is woken by a change. After a drag, BotTurn sets the next
        // look itself.
        if (_isBotWaiting) {
            _isBotWaiting = false;
            _botLookAt = _now + _options.ReactionTime;
        }
        if (update.RemoveLines == 0) {
            OnCheckSpawn();
        }
    }

    void OnSpawning() {
        ++_result.Turns;
        if (_isStage || !_world.Offers) {
            return;
        }
        const int band = _world.Offers->GetIndex(Inventory().GetConsumableCount(_scoreUid));
        // An offer opens only on entering a band other than the last one offered: bands 0, 0, 1 on
        // three spawns open it on the first and third.
        if (band == -1 || band == _offerBand) {
            return;
        }
        _offerBand = band;
        OpenWindow();
        _offerEndsAt = _now + _options.ReactionTime;
    }

    void OnConsumables(const ::Messages::UpdateConsumablesMessage& message) {
        if (!message.Contains(_scoreUid)) {
            return;
        }
        auto& inventory = Inventory();
        const int score = inventory.GetConsumableCount(_scoreUid);
        const int level = inventory.GetConsumableCount(_levelUid);
        // The score has to exceed the level's figure: at a figure of 100, a score of 100 stays and
        // 101 levels up.
        if (score <= _manager.LevelsConfig().GetScoreByLevel(level)) {
            return;
        }
        _result.LevelSeconds.push_back(_now - _levelStart);
        _bankedScore += score;
        // The window stays open through the clearing and the reaction time after it, one second in
        // all with the default reaction of 0.5.
        OpenWindow();
        _clearAt = _now + LevelClearDelay;
        inventory.UpdateConsumables({{_levelUid, level + 1}, {_scoreUid, 0}});
    }

    void ContinueAfterLevelUp() {
        _continueAt = Never;
        CloseWindow();
        // Set on resuming, so the pause between levels counts towards neither level's seconds.
        _levelStart = _now;
        // The cleared board has no pair, so this brings the next line at once.
        _manager.UpdateGamePlay(GamePlay::UpdateData{});
    }

    void OpenWindow() {
        _isWindowOpen = true;
        ++_timer.Pauses;
    }

    void CloseWindow() {
        _isWindowOpen = false;
        _timer.Pauses = std::max(0, _timer.Pauses - 1);
        _isBotWaiting = false;
        // A bot that looked while the window was open went to sleep without being marked as
        // waiting, so closing has to schedule its next look in either case.
        _botLookAt = _now + _options.ReactionTime;
    }

    void BotTurn() {
        _botLookAt = Never;
        if (_isWindowOpen) {
            return;  // the window's closing wakes the bot
        }
        const auto drag = _bot.Choose(_field);
        if (!drag) {
            _isBotWaiting = true;
            return;
        }
        const DragHooks hooks{[this] { OnDropped(); }};
        if (PlayDrag(_drag, *_world.Grid, *drag, hooks).IsCaptured) {
            ++_result.BotDrags;
        }
        _botLookAt = _now + _options.ReactionTime;
    }

    void OnDropped() {
        if (_drag.RunHeldBackSpawn()) {
            _timer.Pauses = std::max(0, _timer.Pauses - 1);
        }
    }

    const SimWorld& _world;
    const SimOptions& _options;
    Engine::RandomGenerator _random;
    Engine::MessageBus _bus;
    MemoryProfile _profile;
    NoTutorial _tutorial;
    NoReplay _replay;
    Model::Field::Field _field;
    Model::Field::GameField _gameField;
    GamePlay::GamePlayManager _manager;
    GamePlay::DragSession _drag;
    Bot _bot;
    bool _isStage;
    std::string _scoreUid;
    std::string _levelUid;
    // Declared after the bus, field and manager, so the subscriptions are destroyed before the
    // objects they listen to.
    std::vector<Engine::Subscription> _subscriptions;

    GameResult _result;
    double _now = 0.0;
    SpawnTimer _timer;
    // Stays sorted without effort: each check is added a fixed delay after a clock that moves
    // forward, so the front is the earliest.
    std::deque<double> _checks;
    double _botLookAt = Never;
    bool _isBotWaiting = false;
    double _clearAt = Never;
    double _continueAt = Never;
    double _offerEndsAt = Never;
    bool _isWindowOpen = false;
    bool _isLost = false;
    int _offerBand = -1;
    int _bankedScore = 0;
    double _levelStart = 0.0;
};

}  // namespace

GameResult PlayGame(const SimWorld& world, const SimOptions& options, std::uint64_t seed) {
    // Checked before the session is built, because its constructor dereferences the mode.
    if (options.Mode == nullptr) {
        throw std::invalid_argument("a simulated game needs a mode");
    }
    Session session(world, options, seed);
    return session.Run();
}

}  // namespace Tessera::Sim
