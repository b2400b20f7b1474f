#include "engine/core/Color.h"
#include "game/view/PiecePalette.h"
#include "tests/support/AssetsFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Tessera::View::PiecePalette;

// WCAG 2 relative luminance and contrast ratio.
double Luminance(Engine::Color color) {
    const auto linear = [](float channel) {
        const double c = channel;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.R) + 0.7152 * linear(color.G) + 0.0722 * linear(color.B);
}

double Contrast(Engine::Color a, Engine::Color b) {
    const double x = Luminance(a);
    const double y = Luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

Engine::Color FromHex(const std::string& hex) {
    const auto byte = [&hex](std::size_t at) { return static_cast<std::uint8_t>(std::stoi(hex.substr(at, 2), nullptr, 16)); };
    return Engine::Color::FromRgba8(byte(0), byte(2), byte(4));
}

std::string Read(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

bool SameRgb(Engine::Color a, Engine::Color b) {
    return std::abs(a.R - b.R) < 0.5F / 255.0F && std::abs(a.G - b.G) < 0.5F / 255.0F && std::abs(a.B - b.B) < 0.5F / 255.0F;
}

}  // namespace

// The number on a piece is what the player reads first: it must stand at least
// 7:1 against the whole of its tile (both ends of the tile's gradient, whose
// end is the palette's colour), in the art the game draws.
TEST(PiecePalette, EveryNumberStandsAtLeastSevenToOneOnItsTile) {
    for (int value = 1; value <= PiecePalette::MaxValue; ++value) {
        const std::string svg = Read(Tessera::Tests::AssetsFolder() / "Sprites" / "Pieces" / ("Piece_" + std::to_string(value) + ".svg"));
        ASSERT_FALSE(svg.empty()) << "value " << value;
        const auto stop = [&svg](const std::string& offset) {
            const std::string tag = "<stop offset=\"" + offset + "\" stop-color=\"#";
            const std::size_t at = svg.find(tag);
            return at == std::string::npos ? std::string() : svg.substr(at + tag.size(), 6);
        };
        ASSERT_FALSE(stop("0").empty() || stop("1").empty()) << "value " << value;
        const Engine::Color top = FromHex(stop("0"));
        const Engine::Color face = FromHex(stop("1"));
        // The digits are the last path, filled with the ink.
        const std::size_t last = svg.rfind("fill=\"#");
        ASSERT_NE(last, std::string::npos);
        const Engine::Color ink = FromHex(svg.substr(last + 7, 6));
        EXPECT_TRUE(SameRgb(ink, PiecePalette::LightInk) || SameRgb(ink, PiecePalette::DarkInk)) << "value " << value;
        EXPECT_GE(Contrast(ink, face), 7.0) << "value " << value;
        EXPECT_GE(Contrast(ink, top), 7.0) << "value " << value << " at the tile's lit top";
    }
}

// A contrast that is bought by making the colours alike is no gain: the ten
// stay apart, and neighbouring values (the ones compared before a merge)
// differ in lightness by far.
TEST(PiecePalette, TheTenColoursStayDistinctAndNeighboursAlternateLightAndDark) {
    const auto colors = PiecePalette::Colors();
    for (std::size_t i = 0; i < colors.size(); ++i) {
        for (std::size_t j = i + 1; j < colors.size(); ++j) {
            const float distance =
                std::abs(colors[i].R - colors[j].R) + std::abs(colors[i].G - colors[j].G) + std::abs(colors[i].B - colors[j].B);
            EXPECT_GT(distance, 0.2F) << "values " << i + 1 << " and " << j + 1;
        }
        EXPECT_GE(Contrast(colors[i], colors[(i + 1) % colors.size()]), 3.0)
            << "values " << i + 1 << " and " << (i + 1) % colors.size() + 1;
    }
}
