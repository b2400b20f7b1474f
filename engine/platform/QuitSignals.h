#pragma once

#include <optional>
#include <string_view>

namespace Engine {

// The operating system's requests to end the process (SIGTERM, SIGINT, and
// SIGHUP when the launching terminal closes) caught and held for the platform
// layer, which turns them into a normal quit: the game saves and logs its stop
// line instead of dying mid-frame. A request that comes before Install ends
// the process at once, so main installs this before anything else.
class QuitSignals final {
public:
    QuitSignals() = delete;

    // Catches the requests from here on and lets through any that a launcher
    // had blocked (they are then received at once). Also stops a closed
    // output pipe from ending the process: writes to it fail instead.
    static void Install();
    // The name of the first request received ("SIGHUP"), none before one came.
    // Only an async-signal-safe flag is touched by the handler, so this is
    // safe to poll every frame.
    static std::optional<std::string_view> Received();
};

}  // namespace Engine
