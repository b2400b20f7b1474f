#pragma once

#include "engine/platform/SystemInfo.h"

namespace Engine {

class SdlPlatform;

// The device as SDL and the operating system describe it. Reads files and
// starts SDL's sensor subsystem for a moment: call it once, at start-up.
class SdlSystemInfo final {
public:
    SdlSystemInfo() = delete;

    // With a started platform, its renderer describes the graphics device;
    // without one, the graphics values stay empty.
    static SystemInfo Read(const SdlPlatform& platform);
};

}  // namespace Engine
