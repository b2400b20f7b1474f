#pragma once

#include <filesystem>
#include <string>

namespace Tessera::Replay {

// One of the player's last games as a list shows it: its replay file, and
// how it ended (the score, the game time it ran).
struct KeptGame {
    std::filesystem::path File;
    int Score = 0;
    double Seconds = 0.0;
    // The day (YYYY-MM-DD) of a daily challenge's best; empty for one of the last games.
    std::string Day;

    bool operator==(const KeptGame&) const = default;
};

}  // namespace Tessera::Replay
