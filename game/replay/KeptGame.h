#pragma once

#include <filesystem>

namespace Tessera::Replay {

// One of the player's last games as a list shows it: its replay file, and
// how it ended (the score, the game time it ran).
struct KeptGame {
    std::filesystem::path File;
    int Score = 0;
    double Seconds = 0.0;

    bool operator==(const KeptGame&) const = default;
};

}  // namespace Tessera::Replay
