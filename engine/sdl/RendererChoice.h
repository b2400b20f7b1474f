#pragma once

namespace Engine {

// Which renderer a windowed run draws with.
enum class RendererChoice {
    // The GPU renderer on a real GPU; the software one where there is none, or where the GPU
    // renderer's OpenGL is itself a software rasterizer (it costs several times the CPU and memory).
    Automatic,
    Software,
    Gpu,
};

}  // namespace Engine
