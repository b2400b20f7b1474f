#pragma once

#include <cstdint>

namespace Tessera::Replay {

// What the rules and the play session need of the replay facility: whether a
// game is being recorded or played back, and which seed a new session uses.
// The facility itself lives with the presentation.
class IReplayManager {
public:
    virtual ~IReplayManager() = default;

    virtual bool IsPlaying() const = 0;
    virtual bool IsRecord() const = 0;
    // The seed a new play session is to use: during playback the recorded
    // one, otherwise `proposed`, which a running recording keeps for its file.
    virtual std::uint64_t SessionSeed(std::uint64_t proposed) = 0;
};

}  // namespace Tessera::Replay
