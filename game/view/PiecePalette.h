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

    static constexpr std::array<Engine::Color, Size> Colors() {
        return {
            Engine::Color::FromRgba8(0xFC, 0xEA, 0x7F),  // 1  pale yellow
            Engine::Color::FromRgba8(0x66, 0xAC, 0x69),  // 2  leaf green
            Engine::Color::FromRgba8(0x84, 0xF1, 0xC4),  // 3  mint
            Engine::Color::FromRgba8(0xAB, 0x6A, 0xC7),  // 4  plum
            Engine::Color::FromRgba8(0xFD, 0xB7, 0x70),  // 5  apricot
            Engine::Color::FromRgba8(0xCF, 0x42, 0x32),  // 6  coral red
            Engine::Color::FromRgba8(0x6E, 0xC3, 0xEB),  // 7  sky
            Engine::Color::FromRgba8(0x08, 0x7C, 0x77),  // 8  teal
            Engine::Color::FromRgba8(0xE4, 0x84, 0xB3),  // 9  rose
            Engine::Color::FromRgba8(0x58, 0x4E, 0xA8),  // 10 indigo
        };
    }
};

}  // namespace Tessera::View
