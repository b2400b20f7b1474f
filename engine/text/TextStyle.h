#pragma once

#include "engine/core/Color.h"

#include <string>

namespace Engine {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

// What happens to text that does not fit its box even at the smallest size.
enum class TextOverflow {
    Ellipsis,  // the last line shown ends in "…"
    Clip,      // cut at the box's edges
};

// The box a text is set in, in pixels. A width of 0 or less means no limit
// (and no wrapping); a height of 0 or less means no limit. Unlimited sides take
// the size of the text.
struct TextBox {
    int Width = 0;
    int Height = 0;

    constexpr bool operator==(const TextBox&) const = default;
};

// How a text looks. Sizes are pixels per em (the font's em square: a 20 px
// DejaVu line is 24 px tall).
struct TextStyle {
    // The language code of the text ("EN", "JA", "zh-Hant", ...): picks the font family.
    std::string Language = "EN";
    // The size when IsAutoSize is off.
    int FontSize = 24;
    // Auto-size: the largest whole size in [MinFontSize, MaxFontSize] at which
    // the text fits the box without breaking a word; MinFontSize, cut to the box
    // as Overflow says, when even that does not fit.
    bool IsAutoSize = false;
    int MinFontSize = 12;
    int MaxFontSize = 48;
    // The whole text in the bold face; <b> sets parts of it bold.
    bool IsBold = false;
    // Colour of the text outside <color> tags; its alpha multiplies all of it.
    Engine::Color TextColor = Engine::Color::White();
    HorizontalAlignment Horizontal = HorizontalAlignment::Left;
    VerticalAlignment Vertical = VerticalAlignment::Top;
    // Distance between baselines as a multiple of the font's own line distance.
    float LineSpacing = 1.0F;
    // Wrap at word boundaries (and between Chinese and Japanese characters) to
    // the box's width; a word longer than a line is broken where it must.
    bool IsWrapping = true;
    TextOverflow Overflow = TextOverflow::Ellipsis;
    // Read <color>, <b> and <br> tags; off, every character is shown as written.
    bool IsRichText = true;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace Engine
