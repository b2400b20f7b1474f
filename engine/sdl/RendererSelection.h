#pragma once

#include "engine/sdl/RendererChoice.h"

#include <string>
#include <string_view>

namespace Engine {

// The decision between the GPU and the software renderer, once the GPU renderer
// has been tried: made from what it reported, so it can be checked without one.
struct RendererSelection {
    bool IsSoftware = false;
    std::string Reason;  // the log line that says which renderer and why

    // acceleratedName: SDL's name of the GPU renderer that could be made, empty when none could;
    // glRenderer: its OpenGL's GL_RENDERER string, empty when it is not OpenGL.
    static RendererSelection Choose(RendererChoice choice, std::string_view acceleratedName, std::string_view glRenderer);
    // Whether a GL_RENDERER string names a rasterizer that runs on the CPU (Mesa's llvmpipe,
    // softpipe and swrast, Windows' generic and basic render drivers, Apple's software renderer).
    static bool IsSoftwareRasterizer(std::string_view glRenderer);
};

}  // namespace Engine
