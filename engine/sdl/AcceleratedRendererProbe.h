#pragma once

#include <optional>
#include <string>

namespace Engine {

// What SDL's GPU renderer would be on this machine, found out in a child
// process: where that renderer's OpenGL is a software rasterizer, its library,
// threads and memory (tens of megabytes that stay mapped once loaded) never
// enter the game's own process.
//
// Start the child before SDL starts in this process (the child starts its own), then do
// what needs no renderer while it looks, and ask for its answer last.
class AcceleratedRendererProbe final {
public:
    // What the child saw.
    struct Answer {
        std::string Name;        // SDL's name of the renderer; empty when none could be made
        std::string GlRenderer;  // its GL_RENDERER string; empty when it is not OpenGL
    };

    // Starts the child; nothing when no child process can be started here.
    AcceleratedRendererProbe();
    // Ends a child that has not answered yet.
    ~AcceleratedRendererProbe();
    AcceleratedRendererProbe(const AcceleratedRendererProbe&) = delete;
    AcceleratedRendererProbe& operator=(const AcceleratedRendererProbe&) = delete;

    // Waits for the child's answer. None where no child could be started or it did not answer in
    // time: the caller then looks at the GPU renderer in its own process. Asked once.
    std::optional<Answer> Wait();

    // The GL_RENDERER string of the current OpenGL context (the one SDL's OpenGL renderer just
    // made), read through SDL so no GL library is linked; empty when there is none.
    static std::string CurrentGlRenderer();

private:
    // Where no child process can be started (the browser), neither is ever set.
    [[maybe_unused]] int _pipe = -1;   // the read end; -1 when no child is looking
    [[maybe_unused]] int _child = -1;  // its process id
};

}  // namespace Engine
