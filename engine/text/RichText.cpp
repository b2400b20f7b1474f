/*
 * Turns UTF-8 text with simple tags into runs of characters that share boldness and colour.
 * ParseRichText decodes the text, walks it once, and passes each visible character to RunBuilder
 * with the style in force, while TagAt picks out possible tags and ParseTextColor reads colour
 * values. Anything that is not a known, well-placed tag stays in the text as written.
 * ParsePlainText uses the same builder without looking for tags, so both clean characters alike.
 */
#include "engine/text/RichText.h"

#include "engine/text/Utf8.h"

#include <array>
#include <cstdint>
#include <utility>

namespace Engine {

namespace {

// Deeper colour nesting than this is still parsed, but only this many colours
// are remembered: hostile text cannot grow memory through tags.
constexpr std::size_t MaxColorDepth = 32;
// A tag longer than this is not a tag; it keeps the search for '>' short.
constexpr std::size_t MaxTagLength = 48;

struct NamedColor {
    std::string_view Name;
    std::uint32_t Rgba;
};

// Each value is red, green, blue, alpha from the highest byte down, the order FromRgba takes
// apart. Names must be lower case, since the lookup compares them with lower-cased input.
constexpr std::array<NamedColor, 22> NamedColors{{
    {"aqua", 0x00FFFFFF},      {"black", 0x000000FF},   {"blue", 0x0000FFFF},    {"brown", 0xA52A2AFF},  {"cyan", 0x00FFFFFF},
    {"darkblue", 0x0000A0FF},  {"fuchsia", 0xFF00FFFF}, {"green", 0x008000FF},   {"grey", 0x808080FF},   {"gray", 0x808080FF},
    {"lightblue", 0xADD8E6FF}, {"lime", 0x00FF00FF},    {"magenta", 0xFF00FFFF}, {"maroon", 0x800000FF}, {"navy", 0x000080FF},
    {"olive", 0x808000FF},     {"orange", 0xFFA500FF},  {"purple", 0x800080FF},  {"red", 0xFF0000FF},    {"silver", 0xC0C0C0FF},
    {"white", 0xFFFFFFFF},     {"yellow", 0xFFFF00FF},
}};

char32_t LowerAscii(char32_t c) {
    return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

Color FromRgba(std::uint32_t rgba) {
    // The casts keep the low eight bits, so each shift leaves exactly one channel: 0xFFA500FF
    // gives 255, 165, 0, 255.
    return Color::FromRgba8(static_cast<std::uint8_t>(rgba >> 24U), static_cast<std::uint8_t>(rgba >> 16U),
                            static_cast<std::uint8_t>(rgba >> 8U), static_cast<std::uint8_t>(rgba));
}

bool IsDroppedControl(char32_t c) {
    return (c < 0x20 && c != '\n' && c != '\t') || (c >= 0x7F && c < 0xA0) || c == 0xFEFF;
}

// Collects characters into runs, merging neighbours that look alike.
class RunBuilder final {
public:
    void Append(char32_t c, bool isBold, const std::optional<Color>& color) {
        if (c == '\t') {
            // Tabs become spaces, and the Unicode line and paragraph separators become '\n', so
            // '\n' is the one line break that reaches a run.
            c = ' ';
        } else if (c == 0x2028 || c == 0x2029) {
            // "\r\n" comes out as a single '\n', because the '\r' is dropped below.
            c = '\n';
        } else if (c == '\r' || IsDroppedControl(c)) {
            return;
        }
        // A run starts only when a character arrives in a new style, so no run is empty, and
        // "a<b></b>c" gives one run "ac".
        if (_runs.empty() || _runs.back().IsBold != isBold || _runs.back().TextColor != color) {
            _runs.push_back({{}, isBold, color});
        }
        _runs.back().Text.push_back(c);
    }

    // Moves the runs out, so call it once, at the end.
    std::vector<RichTextRun> Take() { return std::move(_runs); }

private:
    std::vector<RichTextRun> _runs;
};

// The tag's inner text, lower-cased ASCII, when s[start] is '<' and a '>'
// follows closely with no other '<' or line break before it.
std::optional<std::string> TagAt(const std::u32string& s, std::size_t start, std::size_t& end) {
    std::string inner;
    // The '>' may stand at most 48 places after the '<', which leaves up to 47 characters inside.
    // end is set only on success.
    for (std::size_t i = start + 1; i < s.size() && i - start <= MaxTagLength; ++i) {
        const char32_t c = s[i];
        if (c == '>') {
            end = i + 1;
            return inner;
        }
        // Refusing non-ASCII here is what makes the cast to char below lossless.
        if (c == '<' || c == '\n' || c >= 0x80) {
            return std::nullopt;
        }
        inner.push_back(static_cast<char>(LowerAscii(c)));
    }
    return std::nullopt;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') {
        s.remove_prefix(1);
    }
    while (!s.empty() && s.back() == ' ') {
        s.remove_suffix(1);
    }
    return s;
}

}  // namespace

std::optional<Color> ParseTextColor(std::string_view value) {
    value = Trim(value);
    // Quotes are removed only as a matching pair, and spaces inside them are trimmed as well: "'
    // red '" reads as red.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        value = Trim(value.substr(1, value.size() - 2));
    }
    if (value.empty()) {
        return std::nullopt;
    }
    if (value.front() == '#') {
        const std::string_view hex = value.substr(1);
        std::array<int, 8> digits{};
        if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) {
            return std::nullopt;
        }
        for (std::size_t i = 0; i < hex.size(); ++i) {
            digits[i] = HexValue(hex[i]);
            if (digits[i] < 0) {
                return std::nullopt;
            }
        }
        // Alpha starts at 255, so the forms with 3 or 6 digits are opaque.
        std::array<int, 4> channels{0, 0, 0, 255};
        if (hex.size() <= 4) {
            for (std::size_t i = 0; i < hex.size(); ++i) {
                // Times 17 repeats the digit: 8 becomes 136, which is 0x88. So "#f80" gives 255,
                // 136, 0 and alpha 255.
                channels[i] = digits[i] * 17;
            }
        } else {
            for (std::size_t i = 0; i < hex.size() / 2; ++i) {
                // Two digits make one channel: "#ff800040" gives 255, 128, 0 and alpha 4 * 16 + 0
                // = 64.
                channels[i] = digits[2 * i] * 16 + digits[2 * i + 1];
            }
        }
        return Color::FromRgba8(static_cast<std::uint8_t>(channels[0]), static_cast<std::uint8_t>(channels[1]),
                                static_cast<std::uint8_t>(channels[2]), static_cast<std::uint8_t>(channels[3]));
    }
    std::string lower;
    for (const char c : value) {
        // Through unsigned char, so that a byte above 127 does not widen from a negative value.
        lower.push_back(static_cast<char>(LowerAscii(static_cast<unsigned char>(c))));
    }
    for (const NamedColor& named : NamedColors) {
        if (named.Name == lower) {
            return FromRgba(named.Rgba);
        }
    }
    return std::nullopt;
}

std::vector<RichTextRun> ParseRichText(std::string_view utf8) {
    const std::u32string s = DecodeUtf8(utf8);
    RunBuilder builder;
    std::vector<Color> colors;
    std::size_t colorOverflow = 0;  // colours opened past MaxColorDepth
    // A count rather than a flag: in "<b><b>x</b>y</b>" the y is still bold.
    int boldDepth = 0;
    std::optional<Color> current;

    auto currentColor = [&]() -> std::optional<Color> {
        if (colors.empty()) {
            return std::nullopt;
        }
        return colors.back();
    };

    std::size_t i = 0;
    while (i < s.size()) {
        const char32_t c = s[i];
        // A backslash followed by the letter n, two characters in the text, is a line break too.
        if (c == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            builder.Append('\n', boldDepth > 0, current);
            i += 2;
            continue;
        }
        if (c != '<') {
            builder.Append(c, boldDepth > 0, current);
            ++i;
            continue;
        }
        std::size_t end = 0;
        const std::optional<std::string> tag = TagAt(s, i, end);
        bool isTag = false;
        if (tag) {
            // The name must follow '<' at once: "a < b > c" is text, not a bold tag.
            const std::string_view name = *tag;
            if (name == "b") {
                ++boldDepth;
                isTag = true;
            } else if (name == "/b") {
                // A closing tag with nothing open is not taken as a tag and shows up as text.
                if (boldDepth > 0) {
                    --boldDepth;
                    isTag = true;
                }
            } else if (name == "br" || name == "br/" || name == "br /") {
                builder.Append('\n', boldDepth > 0, current);
                isTag = true;
            } else if (name == "/color") {
                // Colours past the limit were opened last, so they close first; otherwise their
                // closing tags would remove remembered outer colours. With 33 open, the first
                // "</color>" only lowers the overflow count and the second pops the 32nd colour.
                if (colorOverflow > 0) {
                    --colorOverflow;
                    isTag = true;
                } else if (!colors.empty()) {
                    colors.pop_back();
                    isTag = true;
                }
            } else if (name.starts_with("color=")) {
                // 6 is the length of "color=".
                const std::string_view value = name.substr(6);
                if (const std::optional<Color> color = ParseTextColor(value)) {
                    if (colors.size() < MaxColorDepth) {
                        colors.push_back(*color);
                    } else {
                        // The new colour is not applied: the text keeps the last remembered one,
                        // but the tag itself is still hidden.
                        ++colorOverflow;
                    }
                    // An unreadable colour leaves isTag false, so the tag appears in the text and
                    // opens nothing.
                    isTag = true;
                }
            }
        }
        if (isTag) {
            current = currentColor();
            i = end;
        } else {
            // Only the '<' is given out and the scan goes on right after it, so a real tag further
            // on is still found: "<<b>x" gives a plain "<" and a bold "x".
            builder.Append('<', boldDepth > 0, current);
            ++i;
        }
    }
    return builder.Take();
}

std::vector<RichTextRun> ParsePlainText(std::string_view utf8) {
    RunBuilder builder;
    for (const char32_t c : DecodeUtf8(utf8)) {
        // One style throughout gives at most one run, and none when no character is kept. Tags and
        // a written backslash-n stay as they are.
        builder.Append(c, false, std::nullopt);
    }
    return builder.Take();
}

}  // namespace Engine
