// Saves the profile over and over, one generation after the other, starting
// from whatever the data folder holds. The crash-safety test kills it at
// random moments and then checks that every load still finds a whole save.
//
//     tessera-save-writer [--help] <data folder> [generations]
//
// Prints "ready" once the first save is on disk; without a count it runs
// until it is killed. The data folder must already exist, so that a mistyped
// option never becomes a folder of saves.

#include "common/inventory/StarterSetConsumablesConfig.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FilePreferences.h"
#include "game/profile/LocalStorage.h"
#include "game/profile/UserProfile.h"
#include "tools/save-writer/SaveGeneration.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string>
#include <system_error>

int main(int argc, char** argv) {
    CLI::App app{"Saves the profile in a data folder again and again, one generation after the other, for the save crash-safety test."};
    std::string dataFolder;
    long long generations = -1;
    app.add_option("folder", dataFolder, "the data folder to save into (it must exist)")->required();
    app.add_option("generations", generations, "how many saves to write; without it, saves until killed")
        ->check(CLI::Range(1LL, static_cast<long long>(std::numeric_limits<std::int32_t>::max())));
    CLI11_PARSE(app, argc, argv);
    // Checked here rather than by the parser, whose checks run before --help is seen.
    if (std::error_code error; !std::filesystem::is_directory(dataFolder, error)) {
        std::fprintf(stderr, "%s: no such folder: %s\n%s", argv[0], dataFolder.c_str(), app.help().c_str());
        return 2;
    }
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);

    Engine::DataFolder folder(dataFolder);
    Engine::FilePreferences preferences(folder);
    Engine::MessageBus bus;
    Tessera::Profile::UserProfile profile(bus, Common::StarterSetConsumablesConfig({}), preferences);
    Tessera::Storages::LocalStorage storage(profile, folder);
    storage.Load(nullptr);

    auto& inventory = profile.Inventory().Inventory();
    const auto start = Tessera::Tools::SaveGeneration::Check(inventory);
    if (!start) {
        std::fprintf(stderr, "the save holds no whole generation\n");
        return 1;
    }
    std::int32_t generation = *start;
    for (long long written = 0; generations < 0 || written < generations; ++written) {
        inventory.UpdateConsumables(Tessera::Tools::SaveGeneration::Pairs(++generation));
        storage.Save(nullptr);
        if (written == 0) {
            std::printf("ready\n");
            std::fflush(stdout);
        }
    }
    return 0;
}
