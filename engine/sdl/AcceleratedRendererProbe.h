#pragma once

#include <optional>
#include <string>

namespace Engine {

// What SDL's GPU renderer would be on this machine, found out in a child
// process: where that renderer's OpenGL is a software rasterizer, its library,
// threads and memory (tens of megabytes that stay mapped once loaded) never
// enter the game's own process. Run it before SDL starts.
struct AcceleratedRendererProbe {
    std::string Name;        // SDL's name of the renderer; empty when none could be made
    std::string GlRenderer;  // its GL_RENDERER string; empty when it is not OpenGL

    // None where no child process can be started (or it did not answer in time): the caller then
    // looks at the GPU renderer in its own process.
    static std::optional<AcceleratedRendererProbe> Run();
    // The GL_RENDERER string of the current OpenGL context (the one SDL's OpenGL renderer just
    // made), read through SDL so no GL library is linked; empty when there is none.
    static std::string CurrentGlRenderer();
};

}  // namespace Engine
