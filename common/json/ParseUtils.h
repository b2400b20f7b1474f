#pragma once

#include "common/json/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Common {

// Typed reading of the members of a decoded map. T is one of int (the game
// reads 32-bit integers), std::int64_t, float, double, bool or std::string.
//
// Conversions, for a member that is present:
// - a value that already is a T is taken as it is;
// - a string is parsed as a decimal number of type T ("true"/"false" for bool);
// - an integer is converted to T; Parse<int> keeps its low 32 bits.
// Anything else cannot be read as a T.
class ParseUtils final {
public:
    ParseUtils() = delete;

    // The member `key` of `map` as a T, or defaultValue when the map has no such
    // member (a value that is no map has none). A member that cannot be read as
    // a T is logged as "Key [key] Cannot cast from <kind> to <T>" and throws
    // std::invalid_argument with the same text.
    template <class T>
    static T Parse(std::string_view key, const JsonValue& map, T defaultValue);

    // The member `key` as a list of T, or defaultValue when the member is
    // missing or is not a list. Each element is taken as a T or converted
    // numerically (an integer, a floating-point number with no fraction, or a
    // decimal string); an element out of T's range or of another kind is
    // logged and throws as above.
    template <class T>
    static std::vector<T> ParseList(std::string_view key, const JsonValue& map, std::vector<T> defaultValue);

    // For text the game did not necessarily write itself (a loaded save): the
    // same rules, except that an integer out of T's range is refused instead of
    // cut to its low bits, and a member that cannot be read answers none,
    // without logging and without throwing.
    template <class T>
    static std::optional<T> TryParse(std::string_view key, const JsonValue& map, T defaultValue) noexcept;
    template <class T>
    static std::optional<std::vector<T>> TryParseList(std::string_view key, const JsonValue& map, std::vector<T> defaultValue) noexcept;

    // The kind of a value as the cast message names it: "null", "boolean",
    // "integer", "number", "string", "array", "object".
    static std::string_view KindName(const JsonValue& value);
};

}  // namespace Common
