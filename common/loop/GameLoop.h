#pragma once

#include "common/loop/IGameLoop.h"
#include "common/loop/IInitializable.h"
#include "engine/scene/Component.h"

namespace Common {

// The frame loop on the root scene object. Silent until it is both initialised
// and running; Stop and Run toggle it without initialising again.
class GameLoop final : public Engine::Component, public IGameLoop, public IInitializable {
public:
    bool IsRun() const override { return _isRun; }
    TickEvent& TickFixed() override { return _tickFixed; }
    TickEvent& Tick() override { return _tick; }
    TickEvent& LateTick() override { return _lateTick; }
    void SetMask(FlagUpdate flag) override { _flag = flag; }
    void Run() override { _isRun = true; }
    void Stop() override { _isRun = false; }

    void Initialize() override { _initialized = true; }
    bool IsInitialized() const { return _initialized; }
    FlagUpdate Mask() const { return _flag; }

protected:
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

private:
    bool IsLive() const { return _initialized && _isRun; }

    TickEvent _tickFixed;
    TickEvent _tick;
    TickEvent _lateTick;
    FlagUpdate _flag = FlagUpdate::Undefined;
    bool _initialized = false;
    bool _isRun = false;
};

}  // namespace Common
