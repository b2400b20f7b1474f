#pragma once

namespace Tessera::Replay {

// What the rules need to know of the replay facility: whether a recording is
// being played back. The facility itself lives with the presentation.
class IReplayManager {
public:
    virtual ~IReplayManager() = default;

    virtual bool IsPlaying() const = 0;
};

}  // namespace Tessera::Replay
