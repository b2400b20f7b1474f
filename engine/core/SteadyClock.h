/*
 * Measures real seconds from the clock's own construction on a monotonic source, so changing the
 * system's calendar time cannot move it.
 */
#pragma once

#include "engine/core/IClock.h"

#include <chrono>

namespace Engine {

class SteadyClock final : public IClock {
public:
    double NowSeconds() override { return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count(); }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

}  // namespace Engine
