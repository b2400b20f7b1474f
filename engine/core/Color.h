/*
 * Holds an RGBA colour as four floats, opaque white by default, and stores what it is given
 * without clamping.
 */
#pragma once

#include <cstdint>

namespace Engine {

// Linear 0..1 components, as a designer writes them in a config.
struct Color {
    float R = 1.0F;
    float G = 1.0F;
    float B = 1.0F;
    float A = 1.0F;

    constexpr bool operator==(const Color&) const = default;
    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    // Dividing by 255 hits both ends of the range exactly: 0 gives 0, 51 gives about 0.2, 255
    // gives 1.
    static constexpr Color FromRgba8(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {r / 255.0F, g / 255.0F, b / 255.0F, a / 255.0F};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

}  // namespace Engine
