#pragma once

#include "common/loop/FlagUpdate.h"
#include "engine/core/Event.h"

namespace Common {

// The platform's frame callbacks as events, so that plain objects can be driven
// by time. Every event passes the loop itself as its sender and runs on the
// frame thread; handlers must not block.
class IGameLoop {
public:
    using TickEvent = Engine::Event<IGameLoop&>;

    virtual ~IGameLoop() = default;

    virtual bool IsRun() const = 0;
    // Every fixed step, whatever the mask.
    virtual TickEvent& TickFixed() = 0;
    // Once per frame, when the mask has EveryFrame.
    virtual TickEvent& Tick() = 0;
    // After the frame's per-frame work, when the mask has AfterFrame.
    virtual TickEvent& LateTick() = 0;
    // Replaces the mask.
    virtual void SetMask(FlagUpdate flag) = 0;
    virtual void Run() = 0;
    // Silences every event until the next Run.
    virtual void Stop() = 0;
};

}  // namespace Common
