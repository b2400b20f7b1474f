/*
 * Decides between GPU and software rendering from the request and two renderer names, and words
 * the reason. The checks run in a fixed order: a software request, a missing GPU renderer, a GPU
 * request, and last the rasterizer test, which only the automatic choice reaches.
 */
#include "engine/sdl/RendererSelection.h"

#include <algorithm>
#include <cctype>

namespace Engine {

namespace {

// The casts keep bytes above 127 from reaching tolower as negative values, which would be
// undefined behavior.
bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    return std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           }) != text.end();
}

std::string Describe(std::string_view acceleratedName, std::string_view glRenderer) {
    std::string text(acceleratedName);
    if (!glRenderer.empty()) {
        text += " on ";
        text += glRenderer;
    }
    return text;
}

}  // namespace

// An empty string contains no marker, so an unknown OpenGL renderer does not count as software.
bool RendererSelection::IsSoftwareRasterizer(std::string_view glRenderer) {
    // Whole names only: a real GPU's string may mention LLVM (its shader compiler), never llvmpipe.
    constexpr std::string_view markers[] = {"llvmpipe",    "softpipe",
                                            "swrast",      "software rasterizer",
                                            "lavapipe",    "basic render driver",
                                            "gdi generic", "apple software renderer"};
    return std::any_of(std::begin(markers), std::end(markers),
                       [&](std::string_view marker) { return ContainsIgnoringCase(glRenderer, marker); });
}

RendererSelection RendererSelection::Choose(RendererChoice choice, std::string_view acceleratedName, std::string_view glRenderer) {
    if (choice == RendererChoice::Software) {
        return {true, "Renderer: software, as asked"};
    }
    if (acceleratedName.empty()) {
        return {true, "Renderer: software, since no GPU renderer could be made"};
    }
    const std::string gpu = Describe(acceleratedName, glRenderer);
    // Returning before the rasterizer test lets an explicit request keep the GPU renderer even on
    // llvmpipe; with Automatic, the same names end in software.
    if (choice == RendererChoice::Gpu) {
        return {false, "Renderer: GPU (" + gpu + "), as asked"};
    }
    if (IsSoftwareRasterizer(glRenderer)) {
        return {true, "Renderer: software, since the GPU renderer (" + gpu + ") is a software rasterizer"};
    }
    return {false, "Renderer: GPU (" + gpu + ")"};
}

}  // namespace Engine
