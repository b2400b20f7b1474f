#pragma once

#include "engine/core/Color.h"

#include <array>

namespace Tessera::View {

// The colours of the piece sprites (Sprites/Pieces), for effects that match
// a piece: ten colours, repeated every ten values. They are the sprite
// generator's palette converted to sRGB; keep them in step with it.
class PiecePalette final {
public:
    static constexpr int Size = 10;
    // The highest value with a sprite of its own.
    static constexpr int MaxValue = 40;

    // The colour of a piece of that value; white for values without a piece (0 and below).
    static Engine::Color ColorOf(int value) {
        if (value <= 0) {
            return Engine::Color::White();
        }
        return Colors()[static_cast<std::size_t>((value - 1) % Size)];
    }

    // The colour mixed towards white by whiteShare (0..1), for glows that must read as light.
    static Engine::Color LightOf(int value, float whiteShare = 0.5F) {
        const Engine::Color color = ColorOf(value);
        const auto mix = [whiteShare](float channel) { return channel + (1.0F - channel) * whiteShare; };
        return {mix(color.R), mix(color.G), mix(color.B), 1.0F};
    }

    // The two inks of the numbers: each piece's number is drawn in the one that
    // stands out more against its colour.
    static constexpr Engine::Color LightInk = Engine::Color::FromRgba8(0xFF, 0xFF, 0xFF);
    static constexpr Engine::Color DarkInk = Engine::Color::FromRgba8(20, 22, 30);

    static constexpr std::array<Engine::Color, Size> Colors() {
        return {
            Engine::Color::FromRgba8(0xFF, 0xED, 0x87),  // 1  pale yellow
            Engine::Color::FromRgba8(0x09, 0x57, 0x17),  // 2  forest green
            Engine::Color::FromRgba8(0x87, 0xF4, 0xC7),  // 3  mint
            Engine::Color::FromRgba8(0x5C, 0x1B, 0x74),  // 4  plum
            Engine::Color::FromRgba8(0xF8, 0xBD, 0x84),  // 5  apricot
            Engine::Color::FromRgba8(0xA0, 0x1A, 0x0E),  // 6  brick red
            Engine::Color::FromRgba8(0x72, 0xC7, 0xEE),  // 7  sky
            Engine::Color::FromRgba8(0x08, 0x41, 0x3E),  // 8  deep teal
            Engine::Color::FromRgba8(0xE8, 0x87, 0xB6),  // 9  rose
            Engine::Color::FromRgba8(0x4B, 0x3F, 0x98),  // 10 indigo
        };
    }
};

}  // namespace Tessera::View
