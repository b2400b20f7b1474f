#pragma once

#include <memory>

namespace Tessera::GamePlay {
class IGameMode;
}
namespace Tessera::Model::Field {
class ILevelDataHolder;
}

namespace Tessera::Storages {

// Keeps the board of the game in progress, one file per mode.
class ISaveProgress {
public:
    virtual ~ISaveProgress() = default;

    // The board and mode of the current game. The saver does not keep the
    // board alive: once its owner has dropped it, there is nothing to save.
    virtual void Setup(std::shared_ptr<Model::Field::ILevelDataHolder> gameField, const GamePlay::IGameMode& mode) = 0;
    virtual void Save() = 0;
    // Gives the saved board of the current mode to the board. False, with a log
    // line, when there is no usable saved board: the board is left as it was,
    // and the caller starts a new game.
    virtual bool Load() = 0;
    virtual bool IsExistProgress(const GamePlay::IGameMode& mode) const = 0;
    virtual void Clear(const GamePlay::IGameMode& mode) = 0;
    virtual void DisableSaving() = 0;
    virtual void EnableSaving() = 0;
};

}  // namespace Tessera::Storages
