#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Common {

// The generic value tree of the game's stored texts (the saved board, the
// save file): objects keep the order of their members, and every number
// without fraction or exponent that fits is a signed 64-bit integer.
using JsonValue = nlohmann::ordered_json;

// The game's JSON text reader and writer.
class Json final {
public:
    Json() = delete;

    // Nesting deeper than this is refused on decode: no stored text of the
    // game comes close, and a bounded depth keeps the writer's recursion safe.
    static constexpr int MaxDepth = 256;

    // The value tree of the text, or none when the text is not valid JSON
    // (including invalid UTF-8 in a string, trailing text, or nesting deeper
    // than MaxDepth). Never throws.
    static std::optional<JsonValue> Decode(std::string_view text) noexcept;

    // Compact text: no white space between tokens, members in map order,
    // RFC 8259 escapes for the quotation mark, the reverse solidus and control
    // characters, integers in decimal, none as null. Strings that are not
    // valid UTF-8 are written with U+FFFD in place of the broken bytes instead
    // of failing, so user text can never stop a save. Never throws.
    static std::string Encode(const JsonValue& value) noexcept;
};

}  // namespace Common
