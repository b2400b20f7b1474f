#pragma once

#include "engine/core/Color.h"
#include "engine/text/FontFace.h"
#include "engine/text/TextStyle.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class FontRegistry;

// A stretch of one line drawn with one font in one colour.
struct TextPiece {
    std::string Utf8;
    FontFace Face = FontFace::DejaVuSans;
    Engine::Color TextColor;
    // Left edge of the piece's ink box and top of its font box, in pixels from
    // the layout's top-left corner; the baseline is Y + the font's ascent.
    int X = 0;
    int Y = 0;
    int Width = 0;
};

struct TextLine {
    // The line's box: X and Width from its advance, Y and Height from its font.
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    std::size_t FirstPiece = 0;
    std::size_t PieceCount = 0;
};

// Where every piece of a text goes in its box.
struct TextLayout {
    // The size the text is set at (the auto-size choice, when auto-sizing).
    int FontSize = 0;
    // The surface: the box, or the text's own extent on an unlimited side.
    int Width = 0;
    int Height = 0;
    // Everything shown at FontSize with no word broken and nothing cut.
    bool Fits = true;
    // Lines or characters were left out (ending in "…" when the style asks).
    bool IsTruncated = false;
    std::vector<TextLine> Lines;
    std::vector<TextPiece> Pieces;

    // The characters shown on a line, as UTF-8.
    std::string LineText(std::size_t line) const;
};

// Longest text a layout takes, in characters; the rest is dropped with a warning.
inline constexpr std::size_t MaxTextCharacters = 20000;
// Largest surface side a layout produces, in pixels.
inline constexpr int MaxTextSurfaceSide = 4096;

// Lays the text out in the box: parses markup (when the style asks), picks the
// font per character (the language's family, with DejaVu Sans and then the
// Japanese face for characters it lacks), wraps, auto-sizes, aligns and cuts.
TextLayout LayOutText(FontRegistry& fonts, std::string_view text, const TextStyle& style, TextBox box);

}  // namespace Engine
