#pragma once

#include "common/loop/IApplication.h"
#include "common/storages/BackedUpFile.h"
#include "engine/core/CompositeSubscription.h"
#include "game/profile/ISaveProgress.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
class DataFolder;
}
namespace Tessera::Replay {
class IReplayManager;
}
namespace Tessera::Tutorial {
class ITutorialManager;
}

namespace Tessera::Storages {

class PreferencesStorage;

// Saves the board of the current game when the application goes to the
// background, when it quits and when the play state asks, except while the
// tutorial runs or a replay plays: a played-back board is someone else's
// game and must neither overwrite nor delete the player's saved one. Files are "progress_" + mode name + "_v1.txt", each with a
// backup of its last good version: one the set-up game field would load.
class SaveProgress final : public ISaveProgress {
public:
    static constexpr const char* FileName = "progress";
    static constexpr const char* FileExtension = "txt";
    // A cell's entry as the board writes it is at most about 62 bytes
    // ({"Index":4095,"Value":2147483647,"Linked":[4094,-1,-1,-1]}); a file
    // may hold twice that per cell of the grid, so 80 cells allow 10 KB.
    static constexpr std::uintmax_t MaxBytesPerCell = 128;

    // Everything given must outlive the saver.
    SaveProgress(Common::IApplication& application, const Tutorial::ITutorialManager& tutorialManager,
                 const Replay::IReplayManager& replayManager, PreferencesStorage& preferencesStorage, const Engine::DataFolder& folder);
    SaveProgress(const SaveProgress&) = delete;
    SaveProgress& operator=(const SaveProgress&) = delete;

    void Setup(std::shared_ptr<Model::Field::ILevelDataHolder> gameField, const GamePlay::IGameMode& mode) override;
    void Save() override;
    bool Load() override;
    bool IsExistProgress(const GamePlay::IGameMode& mode) const override;
    void Clear(const GamePlay::IGameMode& mode) override;
    void DisableSaving() override {}
    void EnableSaving() override {}

    static std::string ProgressFileName(const GamePlay::IGameMode& mode);
    // A saved board: a JSON object whose "field" is an array.
    static bool IsBoardText(std::string_view text);

private:
    // With a board, a text is good when that board would load it and no longer
    // than its grid allows. Without one, the file only answers Exists and Delete.
    Common::BackedUpFile FileOf(const GamePlay::IGameMode& mode,
                                std::shared_ptr<const Model::Field::ILevelDataHolder> board = nullptr) const;

    const Tutorial::ITutorialManager& _tutorialManager;
    const Replay::IReplayManager& _replayManager;
    PreferencesStorage& _preferencesStorage;
    const Engine::DataFolder& _folder;
    std::weak_ptr<Model::Field::ILevelDataHolder> _gameField;
    const GamePlay::IGameMode* _mode = nullptr;
    Engine::CompositeSubscription _subscriptions;
};

}  // namespace Tessera::Storages
