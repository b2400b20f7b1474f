#pragma once

#include "engine/core/CompositeSubscription.h"
#include "engine/core/Event.h"
#include "game/gameplay/DragSession.h"
#include "game/gameplay/PauseReasons.h"
#include "game/gameplay/PlayAction.h"
#include "game/gameplay/PlayRequest.h"
#include "game/gameplay/PlaySessionSetup.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tessera::Model::Field {
class Field;
class GameField;
}  // namespace Tessera::Model::Field

namespace Tessera::GamePlay {

// One game in progress, whole: the board and its turn cycle, the drag, the
// line spawn and freeze clocks under one set of pause reasons, the boosters
// and their stock, the continue after a loss, the stage's level-up and the
// endless offers, the score. It reads no clock of its own: game time passes
// only through Step, and the player acts only through Apply, in board
// coordinates. What happened is reported through events (the board's move
// records and the drag's, which a view animates; the countdown; the freeze)
// and what it needs of the screen through Requested. Whoever drives it (the
// play screen, a bot, a test, a replay) sees the same game for the same seed,
// steps and actions.
class PlaySession final {
public:
    // How long after a timed spawn the board is checked for a move left.
    static constexpr double CheckSpawnDelay = 0.5;
    // How long after a stage level is won its board is cleared.
    static constexpr double ClearBoardDelay = 0.5;
    // Bottom lines taken away by the remove-lines booster and by a continue after a loss.
    static constexpr int RemovedLines = 3;

    explicit PlaySession(PlaySessionSetup setup);
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    // Seconds since the last line came, each step game time runs.
    Engine::Event<float>& Countdown() { return _countdown; }
    // The freeze booster began (true) or ran out (false).
    Engine::Event<bool>& FreezeChanged() { return _freezeChanged; }
    Engine::Event<const PlayRequest&>& Requested() { return _requested; }
    // The board's and the drag's move records, to animate.
    IGamePlayManager::FieldChangedEvent& FieldChanged() { return _fieldChanged; }
    DragSession::ChangedEvent& DragChanged() { return _drag.Changed(); }
    // An action Apply took, once its immediate changes are reported.
    Engine::Event<const PlayAction&>& Applied() { return _applied; }

    // Fills the board with its starting lines and starts the game.
    void NewGame();
    // Starts the game on the board as it is (a loaded one, or lines to come
    // from a recording): from now on game time brings lines.
    void Start();
    // Game time passes: the clocks count (those not stopped), lines come,
    // the freeze runs out, what waited for a moment is done.
    void Step(double seconds);
    // The player's action; false when it is not possible now (nothing held,
    // a booster during the tutorial, an answer nobody asked for).
    bool Apply(const PlayAction& action);

    PauseReasons& Pauses() { return _pauses; }
    const PauseReasons& Pauses() const { return _pauses; }
    // The tutorial holds the lines back while it runs; at its end the
    // spawn clock starts from naught with a line at once.
    void SetIsTutorialHoldingLines(bool isHolding);

    IGamePlayManager& GamePlayManager() { return *_gamePlayManager; }
    const IGamePlayManager& GamePlayManager() const { return *_gamePlayManager; }
    Model::Field::GameField& GameField() { return *_gameField; }
    // For whoever keeps the board (the saver); it lives as long as the session at least.
    const std::shared_ptr<Model::Field::GameField>& SharedGameField() const { return _gameField; }
    const DragSession& Drag() const { return _drag; }
    DragSession& Drag() { return _drag; }

    // Game seconds stepped while time ran.
    double GameTime() const { return _gameTime; }
    // Seconds the spawn clock has counted towards the next line.
    double SpawnClock() const { return _spawnClock; }
    // Seconds the freeze has run so far.
    double FreezeClock() const { return _freezeClock; }
    // Does the spawn clock count now?
    bool IsSpawnRunning() const;
    bool IsFrozen() const { return _isFrozen; }
    bool IsSpawnHeldBack() const { return _drag.IsSpawnHeldBack(); }
    bool IsLost() const { return _isLost; }
    bool IsLevelComplete() const { return _isLevelComplete; }
    bool IsOfferOpen() const { return _isOfferOpen; }
    // The endless score band last offered; -1 before any.
    int OfferBand() const { return _offerBand; }
    int NumContinue() const { return _numContinue; }

private:
    struct Pending {
        double Due = 0.0;
        std::function<void()> Action;
    };

    void OnSpawnDue();
    void SpawnByTime();
    void CheckSpawn();
    void OnScoreChanged();
    void LevelComplete(int level, int score);
    void ResetAfterRestart();
    void OnBoardChanged(const UpdateData& update);
    void OnGameOver();
    void OnSpawning();
    bool UseBooster(const std::string& uid);
    void Freeze();
    void EndFreeze();
    bool Take(const PlayAction& action);
    // movedTo: the cell a drop that sent the block home was let go over, -1 otherwise.
    void ReleaseHold(int movedTo);
    void Later(double seconds, std::function<void()> action);
    void RunDue();
    int Count(const std::string& uid) const;
    void SetCount(const std::string& uid, int count);
    void Request(PlayRequest request);

    PlaySessionSetup _setup;
    std::unique_ptr<Model::Field::Field> _field;
    std::shared_ptr<Model::Field::GameField> _gameField;
    std::unique_ptr<IGamePlayManager> _gamePlayManager;
    DragSession _drag;
    PauseReasons _pauses;
    // What waits for a moment of game time, in the order it was asked for.
    std::vector<Pending> _pending;

    double _gameTime = 0.0;
    double _spawnClock = 0.0;
    double _freezeClock = 0.0;
    bool _isStarted = false;
    bool _isFrozen = false;
    bool _isLost = false;
    bool _isLevelComplete = false;
    bool _isOfferOpen = false;
    bool _isTutorialHoldingLines = false;
    int _offerBand = -1;
    int _numContinue = 0;

    Engine::Event<float> _countdown;
    Engine::Event<bool> _freezeChanged;
    Engine::Event<const PlayRequest&> _requested;
    Engine::Event<const PlayAction&> _applied;
    IGamePlayManager::FieldChangedEvent _fieldChanged;
    Engine::CompositeSubscription _subscriptions;
};

}  // namespace Tessera::GamePlay
