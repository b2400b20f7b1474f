#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// One stretch of text drawn alike. Line breaks are kept in the text as '\n'.
struct RichTextRun {
    std::u32string Text;
    bool IsBold = false;
    // None: the text's own colour from its style.
    std::optional<Engine::Color> TextColor;

    bool operator==(const RichTextRun&) const = default;
};

// Reads the markup the game's texts use:
//   <color=#RRGGBB>, <color=#RRGGBBAA>, <color=#RGB>, <color=#RGBA>, <color=name> ... </color>
//   <b> ... </b>, and line breaks as '\n', the two characters "\n" or <br>.
// Tag names and colour names ignore case; the name follows '<' at once
// ("a < b > c" is text); a colour value may be quoted. Tags
// nest; a closing tag ends the innermost open tag of its own kind. Anything
// that is not one of these tags exactly (unknown names, bad colours, a closing
// tag with nothing open, a '<' without its '>') is shown as plain text.
// Invalid UTF-8 shows as U+FFFD; control characters other than line breaks and
// tabs (shown as a space) are dropped. Adjacent runs of the same look are merged.
std::vector<RichTextRun> ParseRichText(std::string_view utf8);

// The same clean-up without markup: every '<' is text, and only real line
// breaks ('\n') break lines.
std::vector<RichTextRun> ParsePlainText(std::string_view utf8);

// "#RRGGBB", "#RRGGBBAA", "#RGB", "#RGBA" or a colour name ("red", "yellow", ...);
// none when the text is none of these.
std::optional<Engine::Color> ParseTextColor(std::string_view value);

}  // namespace Engine
