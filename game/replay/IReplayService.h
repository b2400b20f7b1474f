#pragma once

#include "engine/core/Event.h"
#include "game/profile/IReplayManager.h"
#include "game/replay/KeptGame.h"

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
    // Plays a saved record back: a seed-and-actions replay (format 2) opens
    // in the replay theatre, a recording of records (format 1) plays as
    // the game was played. False, with one log line, when the file
    // cannot be played (unreadable, foreign, of another version, damaged) or
    // a playback is running; nothing is played then. A recording running
    // when playback starts is stopped and written first.
    virtual bool Play(const std::filesystem::path& fileName) = 0;
    // Every saved record ("*.rec" directly in the data folder), by full path.
    virtual std::vector<std::filesystem::path> GetSaves() const = 0;
    // The player's last games, always kept as seed-and-actions replays,
    // newest first; a kept file that no longer reads is left out, with a line.
    virtual std::vector<KeptGame> GetRecentGames() const = 0;
    // Whether any game is kept to watch again, by the files' names alone:
    // what the menu asks each time it opens, without reading every replay.
    virtual bool HasKeptGames() const = 0;
    // Raised once per playback, after its last record and its recorded tail,
    // once the recorded game is left for the menu and the player's own
    // profile is back; for a replay in the theatre, once its film first
    // reaches its end.
    virtual Engine::Event<>& PlaybackFinished() = 0;
};

}  // namespace Tessera::Replay
