#pragma once

#include <cstddef>
#include <string>

namespace Engine {

// The calling thread's stack as text, one frame a line: "#3 libSDL2-2.0.so.0+0x1a2b3"
// (the module's file name and the address within it, which is what addr2line
// takes), or the bare address where no loaded module holds it. Only file
// names, never folders: the text may leave the device.
class StackTrace final {
public:
    static constexpr int MaxFrames = 64;

    StackTrace() = delete;

    // Loads the unwinder and notes the modules loaded so far, so that a later
    // Format allocates nothing and takes no lock. Idempotent; call it from
    // ordinary code before a signal handler may need a trace.
    static void Prepare();
    // Writes the trace, without its innermost `skip` frames, into the buffer
    // (cut short when it is full; no terminating zero) and answers the length.
    // Async-signal-safe once Prepare has run. Empty on systems without an unwinder.
    static std::size_t Format(char* buffer, std::size_t capacity, int skip) noexcept;
    // Prepare and Format into a string, leaving out Capture's own frame.
    static std::string Capture(int skip = 0);
};

}  // namespace Engine
