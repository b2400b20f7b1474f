#pragma once

#include "game/replay/IReplayService.h"

namespace Tessera::Replay {

// Replays until the recorder arrives: switched off, never recording, never playing.
class StandInReplayManager final : public IReplayService {
public:
    bool IsActive() const override { return false; }
    bool IsRecord() const override { return false; }
    void StartRecord() override {}
    void StopRecord() override {}
    bool IsPlaying() const override { return false; }
};

}  // namespace Tessera::Replay
