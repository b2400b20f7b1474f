/*
 * Saves and loads the board of the current game through one backed-up file per mode. Setup has to
 * come first, since Save and Load work on the board and mode it leaves here; pause and quit of the
 * application then lead to Save. IsExistProgress and Clear take their mode as an argument and need
 * no Setup.
 */
#include "game/profile/SaveProgress.h"

#include "common/json/Json.h"
#include "engine/core/Log.h"
#include "game/gameplay/IGameMode.h"
#include "game/model/ILevelDataHolder.h"
#include "game/profile/IReplayManager.h"
#include "game/profile/ITutorialManager.h"
#include "game/profile/PreferencesStorage.h"

#include <algorithm>

namespace Tessera::Storages {

SaveProgress::SaveProgress(Common::IApplication& application, const Tutorial::ITutorialManager& tutorialManager,
                           const Replay::IReplayManager& replayManager, PreferencesStorage& preferencesStorage,
                           const Engine::DataFolder& folder)
    : _tutorialManager(tutorialManager), _replayManager(replayManager), _preferencesStorage(preferencesStorage), _folder(folder) {
    // Only going to the background saves the board; coming back changes nothing on it.
    _subscriptions += application.ApplicationPause().Subscribe([this](Common::IApplication&, bool isPause) {
        if (isPause) {
            Save();
        }
    });
    _subscriptions += application.ApplicationQuit().Subscribe([this](Common::IApplication&) { Save(); });
}

std::string SaveProgress::ProgressFileName(const GamePlay::IGameMode& mode) {
    return std::string(FileName) + "_" + mode.Name() + "_v1." + FileExtension;
}

// Looks at the outer shape only: {"field":[]} passes, {"field":{}} and a bare array do not, and
// the cells inside are not examined.
bool SaveProgress::IsBoardText(std::string_view text) {
    const auto decoded = Common::Json::Decode(text);
    if (!decoded || !decoded->is_object()) {
        return false;
    }
    const auto field = decoded->find("field");
    return field != decoded->end() && field->is_array();
}

Common::BackedUpFile SaveProgress::FileOf(const GamePlay::IGameMode& mode,
                                          std::shared_ptr<const Model::Field::ILevelDataHolder> board) const {
    if (!board) {
        return {_folder, ProgressFileName(mode), 0, nullptr};
    }
    // The max comes before the cast, so a zero or negative number gives a limit of 128 bytes
    // instead of a huge unsigned one. The limit must be worked out before the board is moved into
    // the check below, which then shares ownership of it.
    const auto maxBytes = MaxBytesPerCell * static_cast<std::uintmax_t>(std::max(board->GetLevelNum(), 1));
    return {_folder, ProgressFileName(mode), maxBytes,
            [board = std::move(board)](std::string_view text, std::string& problem) { return board->IsLevelData(text, problem); }};
}

// The mode is kept by address, so the object passed in must live as long as this saver may use it.
void SaveProgress::Setup(std::shared_ptr<Model::Field::ILevelDataHolder> gameField, const GamePlay::IGameMode& mode) {
    _gameField = gameField;
    _mode = &mode;
}

void SaveProgress::Save() {
    // The lock keeps the board alive until the write is done.
    const auto gameField = _gameField.lock();
    if (!gameField || !_mode || _tutorialManager.IsActiveTutorial() || _replayManager.IsPlaying()) {
        return;
    }
    FileOf(*_mode, gameField).Write(gameField->GetLevelData());
    // The preferences storage ignores the number; the call writes its record and flushes the store
    // along with the board.
    _preferencesStorage.SetProgressLevel(gameField->GetLevelNum());
}

bool SaveProgress::Load() {
    const auto gameField = _gameField.lock();
    if (!gameField || !_mode) {
        Engine::Log::Error("No game is set up to load a saved board into");
        return false;
    }
    // The board's own IsLevelData judges the text during the read, so the board is not changed
    // until a good text is at hand.
    const auto text = FileOf(*_mode, gameField).Read();
    if (!text) {
        Engine::Log::Warning("No usable saved board for " + _mode->Name() + "; a new game starts instead");
        return false;
    }
    gameField->SetLevelData(*text);
    return true;
}

// No content check is made here, so true does not promise that Load will succeed.
bool SaveProgress::IsExistProgress(const GamePlay::IGameMode& mode) const {
    return FileOf(mode).Exists();
}

void SaveProgress::Clear(const GamePlay::IGameMode& mode) {
    if (_replayManager.IsPlaying()) {
        return;
    }
    FileOf(mode).Delete();
}

}  // namespace Tessera::Storages
