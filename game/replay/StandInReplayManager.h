#pragma once

#include "game/profile/IReplayManager.h"

namespace Tessera::Replay {

// Replays until the recorder arrives: switched off, never recording, never playing.
class StandInReplayManager final : public IReplayManager {
public:
    bool IsActive() const { return false; }
    bool IsRecord() const { return false; }
    bool IsPlaying() const override { return false; }
};

}  // namespace Tessera::Replay
