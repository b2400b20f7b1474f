// Saves the profile over and over, one generation after the other, starting
// from whatever the data folder holds. The crash-safety test kills it at
// random moments and then checks that every load still finds a whole save.
//
//     tessera-save-writer <data folder> [generations]
//
// Prints "ready" once the first save is on disk; without a count it runs
// until it is killed.

#include "common/inventory/StarterSetConsumablesConfig.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FilePreferences.h"
#include "game/profile/LocalStorage.h"
#include "game/profile/UserProfile.h"
#include "tools/save-writer/SaveGeneration.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s <data folder> [generations]\n", argv[0]);
        return 2;
    }
    const long long generations = argc == 3 ? std::atoll(argv[2]) : -1;
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);

    Engine::DataFolder folder(argv[1]);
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
