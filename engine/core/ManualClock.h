#pragma once

#include "engine/core/IClock.h"

namespace Engine {

// A clock that moves only when told: headless runs and tests.
class ManualClock final : public IClock {
public:
    double NowSeconds() override { return _now; }
    void Advance(double seconds) { _now += seconds; }

private:
    double _now = 0.0;
};

}  // namespace Engine
