#pragma once

#include "game/profile/IReplayManager.h"

namespace Tessera::Replay {

// The replay facility as the menus and the game window drive it, beyond what
// the rules ask of it: whether it is switched on at all (a debugging build),
// and recording.
class IReplayService : public IReplayManager {
public:
    virtual bool IsActive() const = 0;
    virtual bool IsRecord() const = 0;
    virtual void StartRecord() = 0;
    virtual void StopRecord() = 0;
};

}  // namespace Tessera::Replay
