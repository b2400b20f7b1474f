// What keeping a turn on disk costs, as the game does after every settled
// turn: the board with its backup, then the profile with its backup and the
// preferences, each written to a temporary file, flushed to the disk and
// renamed over the old one. The data folder is a fresh one under the
// system's temporary directory (TMPDIR chooses the disk). A frame is 16.7 ms.
#include "common/inventory/StarterSetConsumablesConfig.h"
#include "common/loop/IApplication.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FilePreferences.h"
#include "game/coach/HeadlessServices.h"
#include "game/gameplay/GameMode.h"
#include "game/gameplay/MovingData.h"
#include "game/model/CellData.h"
#include "game/model/Field.h"
#include "game/model/FieldConfig.h"
#include "game/model/GameField.h"
#include "game/profile/LocalStorage.h"
#include "game/profile/PreferencesStorage.h"
#include "game/profile/SaveProgress.h"
#include "game/profile/UserProfile.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

using Tessera::Model::Field::CellData;
using Tessera::Model::Field::FieldConfig;

class QuietApplication final : public Common::IApplication {
public:
    QuitEvent& ApplicationQuit() override { return _quit; }
    PauseEvent& ApplicationPause() override { return _pause; }

private:
    QuitEvent _quit;
    PauseEvent _pause;
};

// A mid-game board of the default grid (its lower six rows full) and a
// player's profile, over a data folder of their own.
struct KeptGame {
    KeptGame()
        : root(std::filesystem::temp_directory_path() / ("tessera-save-bench-" + std::to_string(::getpid()))),
          folder(root),
          preferences(folder),
          preferencesStorage(preferences),
          profile(bus, Common::StarterSetConsumablesConfig({}), preferences),
          localStorage(profile, folder),
          saveProgress(application, tutorial, replay, preferencesStorage, folder) {
        Engine::Log::SetConsoleLevel(Engine::LogLevel::Warning);
        Tessera::Model::Field::CellLines lines;
        for (int y = config.CountRows() - 6; y < config.CountRows(); ++y) {
            Tessera::Model::Field::CellList line;
            for (int x = 0; x < config.CountColumns(); ++x) {
                line.push_back(std::make_shared<CellData>(config.GetIndex(x, y), 1 + (x * 3 + y) % 9));
            }
            lines.push_back(std::move(line));
        }
        Tessera::GamePlay::MovingData placed;
        gameField->Spawn(placed, lines);
        saveProgress.Setup(gameField, Tessera::GamePlay::GameMode::Endless());
        profile.Inventory().Inventory().UpdateConsumables({{"TutorialComplete", 1}, {"Froze", 2}, {"Remove3Line", 2}, {"Level", 3}});
    }
    ~KeptGame() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    // A turn's change: the score moves on, so no write repeats the last.
    void Score(int score) { profile.Inventory().Inventory().UpdateConsumables({{"Score", score}}); }
    void KeepProfile() {
        localStorage.Save(nullptr);
        preferencesStorage.Save(nullptr);
    }

    std::filesystem::path root;
    Engine::DataFolder folder;
    Engine::FilePreferences preferences;
    Tessera::Storages::PreferencesStorage preferencesStorage;
    Engine::MessageBus bus;
    Tessera::Profile::UserProfile profile;
    Tessera::Storages::LocalStorage localStorage;
    QuietApplication application;
    Tessera::Coach::NoTutorial tutorial;
    Tessera::Coach::NoReplay replay;
    Tessera::Storages::SaveProgress saveProgress;
    FieldConfig config{FieldConfig::DefaultColumns, FieldConfig::DefaultRows};
    Tessera::Model::Field::Field field{config};
    std::shared_ptr<Tessera::Model::Field::GameField> gameField = std::make_shared<Tessera::Model::Field::GameField>(field, false);
};

void KeepBoard(benchmark::State& state) {
    KeptGame game;
    for (auto _ : state) {
        game.saveProgress.Save();
    }
}
BENCHMARK(KeepBoard)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

void KeepProfile(benchmark::State& state) {
    KeptGame game;
    int score = 0;
    for (auto _ : state) {
        game.Score(++score);
        game.KeepProfile();
    }
}
BENCHMARK(KeepProfile)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// The whole cost a settled turn adds to its frame.
void KeepTurn(benchmark::State& state) {
    KeptGame game;
    int score = 0;
    for (auto _ : state) {
        game.Score(++score);
        game.saveProgress.Save();
        game.KeepProfile();
    }
}
BENCHMARK(KeepTurn)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace
