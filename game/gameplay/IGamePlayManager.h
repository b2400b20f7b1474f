#pragma once

#include "engine/core/Event.h"
#include "game/gameplay/UpdateData.h"

#include <cstdint>

namespace Tessera::Configs {
class IGamePlayConfig;
class LevelsConfig;
class LinesConfig;
}  // namespace Tessera::Configs

namespace Tessera::Model::Field {
class IGameField;
}

namespace Tessera::GamePlay {

class IGameMode;

// The board's turn cycle, without any knowledge of drawing: it starts a game,
// queues and processes board updates (settling falls and automatic merges,
// removing bottom lines, pushing up and spawning), decides when the game is
// lost and counts score and highest value from merges. Every change is
// reported synchronously through FieldChanged as an ordered move list.
//
// Handlers of its events (and of the inventory's messages, which merges
// cause) may call back into it: an update queued while another is being
// processed waits its turn; one queued while the queue is empty (from a
// FieldChanged handler, say) is processed at once, inside that call.
class IGamePlayManager {
public:
    using FieldChangedEvent = Engine::Event<const UpdateData&>;

    virtual ~IGamePlayManager() = default;

    // The freeze booster is on: timed spawns are skipped.
    virtual bool IsFrozeTimer() const = 0;
    virtual const Configs::IGamePlayConfig& GamePlayConfig() const = 0;
    // The highest piece value reached; it never decreases.
    virtual std::int32_t MaxValue() const = 0;
    virtual const IGameMode& Mode() const = 0;
    virtual Model::Field::IGameField& GameField() = 0;
    virtual const Configs::LinesConfig& LinesConfig() const = 0;
    virtual const Configs::LevelsConfig& LevelsConfig() const = 0;

    // Raised once when a spawn finds a free piece in the top row.
    virtual Engine::Event<>& GameOver() = 0;
    // Raised before every push-up and spawn.
    virtual Engine::Event<>& Spawning() = 0;
    // Raised with every processed update except the spawn requests themselves,
    // whose records travel in the update that follows them.
    virtual FieldChangedEvent& FieldChanged() = 0;

    // Fills the board with the starting lines and reports them.
    virtual void NewGame() = 0;
    // May the player pick up the piece at cellIndex now? Not while the
    // tutorial forbids it, not while updates are queued, not once lost.
    virtual bool CanCapture(int cellIndex) const = 0;
    // Queues an update; dropped while the game is lost.
    virtual void UpdateGamePlay(UpdateData updateData) = 0;
    // The spawn timer's tick: queues a spawn unless frozen or replaying.
    virtual void UpdateFieldByTime() = 0;
    virtual bool IsEqualValues(int index, int cellIndex) const = 0;
    // Chooses generator and push-up again for the situation (the tutorial ended).
    virtual void UpdateBlockGenerator() = 0;
    // Clears the lost state and the board, then starts a new game.
    virtual void Restart() = 0;
    // Removes the bottom `count` rows, then lets the rest settle: two
    // reported updates. With isAll, whatever else is still waiting in the
    // queue afterwards is dropped.
    virtual void RemoveBottomLines(int count, bool isAll) = 0;
    virtual void FrozeTimer(bool isFroze) = 0;
    // Back to playing after a loss (the caller clears room on the board).
    virtual void ContinueGame() = 0;
    // Is no update waiting or being processed: is the turn over?
    virtual bool IsSettled() const = 0;
    // Are there two pieces of equal value anywhere on the board?
    virtual bool ExistMoves() const = 0;
    // Pushes the board up one row and spawns new lines, into data.
    virtual void MoveUpAndSpawn(MovingData& data) = 0;
    // Queues a plain settle (after the player dropped a block).
    virtual void UpdateGravity() = 0;
    virtual void LevelUp() = 0;
    // Stops counting merges; also done on destruction.
    virtual void Dispose() = 0;
};

}  // namespace Tessera::GamePlay
