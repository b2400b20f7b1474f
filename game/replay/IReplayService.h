#pragma once

#include "engine/core/Event.h"
#include "game/profile/IReplayManager.h"

#include <filesystem>
#include <vector>

namespace Tessera::Replay {

// The replay facility as the menus, the game window and the command line
// drive it, beyond what the rules ask of it: whether it is switched on at all
// (a debugging facility), recording, playing back and the saved records.
class IReplayService : public IReplayManager {
public:
    virtual bool IsActive() const = 0;
    virtual void StartRecord() = 0;
    virtual void StopRecord() = 0;
    // Plays a saved record back. False, with one log line, when the file
    // cannot be played (unreadable, foreign, of another version, damaged) or
    // a playback ran already; nothing is played then.
    virtual bool Play(const std::filesystem::path& fileName) = 0;
    // Every saved record ("*.rec" directly in the data folder), by full path.
    virtual std::vector<std::filesystem::path> GetSaves() const = 0;
    // Raised once, after the last record of a playback and its recorded tail.
    virtual Engine::Event<>& PlaybackFinished() = 0;
};

}  // namespace Tessera::Replay
