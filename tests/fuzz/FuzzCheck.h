#pragma once

#include "engine/core/Log.h"
#include "engine/core/LogLevel.h"

#include <cstdlib>

namespace Tessera::Fuzz {

// A broken expectation ends the run the way the fuzzer counts as a crash,
// also in release builds where assert() would vanish.
inline void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// The inputs are hostile on purpose: the lines they cause would drown the
// fuzzer's own output. Called at the top of every entry; silences once.
inline void QuietLog() {
    static const bool isQuiet = [] {
        Engine::Log::SetConsoleLevel(Engine::LogLevel::Off);
        return true;
    }();
    (void)isQuiet;
}

}  // namespace Tessera::Fuzz
