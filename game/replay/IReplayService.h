#pragma once

#include "game/profile/IReplayManager.h"

#include <filesystem>
#include <vector>

namespace Tessera::Replay {

// The replay facility as the menus and the game window drive it, beyond what
// the rules ask of it: whether it is switched on at all (a debugging build),
// recording, and the saved records.
class IReplayService : public IReplayManager {
public:
    virtual bool IsActive() const = 0;
    virtual bool IsRecord() const = 0;
    virtual void StartRecord() = 0;
    virtual void StopRecord() = 0;
    // Plays a saved record back.
    virtual void Play(const std::filesystem::path& fileName) = 0;
    // Every saved record ("*.rec" directly in the data folder), by full path.
    virtual std::vector<std::filesystem::path> GetSaves() const = 0;
};

}  // namespace Tessera::Replay
