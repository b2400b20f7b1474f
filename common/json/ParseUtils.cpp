/*
 * Finds a member of a decoded map and converts it through one shared chain: FindMember, then
 * Convert, which hands numbers on to ToInteger or ToFloating, and those hand strings to
 * ParseDecimal. The converters answer none for a value they cannot read, and the public methods
 * decide what that means: Parse and ParseList end in FailCast, while TryParse and TryParseList
 * pass the none on. No state is kept between calls.
 */
#include "common/json/ParseUtils.h"

#include "engine/core/DecimalText.h"
#include "engine/core/Log.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <type_traits>

namespace Common {

namespace {

// Matters only for JSON integers read as an integer type. A decimal string out of range is refused
// under both settings, because ParseDecimal does its own range check.
enum class Range { Truncate, Strict };

// The last branch answers "string" for every type not listed, so a newly supported T needs its own
// branch or the cast message will misname it.
template <class T>
constexpr std::string_view TypeName() {
    if constexpr (std::is_same_v<T, int>) {
        return "int";
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return "long";
    } else if constexpr (std::is_same_v<T, float>) {
        return "float";
    } else if constexpr (std::is_same_v<T, double>) {
        return "double";
    } else if constexpr (std::is_same_v<T, bool>) {
        return "bool";
    } else {
        return "string";
    }
}

// The result points into the map and is valid only while the map lives unchanged. A member holding
// null is still found, so a single-value read treats it as unreadable instead of using the
// default.
const JsonValue* FindMember(std::string_view key, const JsonValue& map) {
    if (!map.is_object()) {
        return nullptr;
    }
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &*found;
}

template <class T>
std::optional<T> ParseDecimal(const std::string& text) {
    T result{};
    const char* const end = text.data() + text.size();
    std::from_chars_result read{};
    if constexpr (std::is_floating_point_v<T>) {
        read = Engine::ReadDecimal(text.data(), end, result);
    } else {
        read = std::from_chars(text.data(), end, result);
    }
    const auto [stop, error] = read;
    // The whole text has to be the number: "12abc" stops at the a, and "12.5" read as an int stops
    // at the point, so both are refused. An integer too large for T comes back as an error.
    if (error != std::errc() || stop != end || text.empty()) {
        return std::nullopt;
    }
    return result;
}

template <class T>
std::optional<T> ToInteger(const JsonValue& value, Range range) {
    if (value.is_string()) {
        return ParseDecimal<T>(value.get_ref<const std::string&>());
    }
    if (!value.is_number_integer()) {
        return std::nullopt;
    }
    // Widest form first; an unsigned member only comes from a tree built in code.
    const bool isUnsigned = value.is_number_unsigned();
    // Both forms are brought to the same 64 bits, so one cast can cut them down. For int,
    // 4294967297 becomes 1, 2147483648 becomes -2147483648, and -1 stays -1.
    const auto bits = isUnsigned ? value.get<std::uint64_t>() : static_cast<std::uint64_t>(value.get<std::int64_t>());
    if (range == Range::Truncate) {
        // Two's complement wrap-around is defined from C++20 on.
        return static_cast<T>(static_cast<std::make_unsigned_t<T>>(bits));
    }
    // An unsigned value is compared as unsigned, since one above the signed 64-bit maximum would
    // turn negative in the signed check below and could pass as a small number.
    if (isUnsigned) {
        if (bits > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
            return std::nullopt;
        }
        return static_cast<T>(bits);
    }
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max()) {
        return std::nullopt;
    }
    return static_cast<T>(number);
}

template <class T>
std::optional<T> ToFloating(const JsonValue& value) {
    // Even a float is read as a double first, so that its range can be checked before narrowing:
    // 1e39 fits a double but is refused as a float.
    double number = 0.0;
    if (value.is_number()) {
        number = value.get<double>();
    } else if (value.is_string()) {
        const auto parsed = ParseDecimal<double>(value.get_ref<const std::string&>());
        if (!parsed) {
            return std::nullopt;
        }
        number = *parsed;
    } else {
        return std::nullopt;
    }
    if constexpr (std::is_same_v<T, float>) {
        // Narrowing a double beyond float's range is undefined behaviour.
        if (std::isfinite(number) && std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
            return std::nullopt;
        }
    }
    return static_cast<T>(number);
}

template <class T>
std::optional<T> Convert(const JsonValue& value, Range range) {
    if constexpr (std::is_same_v<T, bool>) {
        if (value.is_boolean()) {
            return value.get<bool>();
        }
        if (value.is_string()) {
            const auto& text = value.get_ref<const std::string&>();
            if (text == "true" || text == "True") {
                return true;
            }
            if (text == "false" || text == "False") {
                return false;
            }
            return std::nullopt;
        }
        // This test also holds for unsigned integers. Any non-zero integer is true, so 2 and -1
        // both are; a floating-point 1.0 is not accepted.
        if (value.is_number_integer()) {
            return value.get<std::int64_t>() != 0;
        }
        return std::nullopt;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (value.is_string()) {
            return value.get<std::string>();
        }
        // Has to come before the signed test, which is true for unsigned values as well and would
        // print a very large one as negative.
        if (value.is_number_unsigned()) {
            return std::to_string(value.get<std::uint64_t>());
        }
        if (value.is_number_integer()) {
            return std::to_string(value.get<std::int64_t>());
        }
        return std::nullopt;
    } else if constexpr (std::is_floating_point_v<T>) {
        return ToFloating<T>(value);
    } else {
        return ToInteger<T>(value, range);
    }
}

// A list element: like a single member read strictly, and for integer types
// also a floating-point number without fraction (62.0 is the number 62).
template <class T>
std::optional<T> ConvertElement(const JsonValue& value) {
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        if (value.is_number_float()) {
            // The upper bound is the negated minimum because that is an exact power of two,
            // whereas the 64-bit maximum would round up as a double and let 2^63 through. For int
            // the bound is 2147483648: 2147483647.0 passes, 2147483648.0 does not, and 62.5 fails
            // the fraction test.
            const double number = value.get<double>();
            if (!std::isfinite(number) || std::trunc(number) != number || number < static_cast<double>(std::numeric_limits<T>::min()) ||
                number >= -static_cast<double>(std::numeric_limits<T>::min())) {
                return std::nullopt;
            }
            return static_cast<T>(number);
        }
    }
    return Convert<T>(value, Range::Strict);
}

// Never returns, which is why Parse can end with this call and no return statement. For a list the
// value is the offending element, so the message names the element's kind under the list's key.
template <class T>
[[noreturn]] void FailCast(std::string_view key, const JsonValue& value) {
    std::string message = "Key [";
    message += key;
    message += "] Cannot cast from ";
    message += ParseUtils::KindName(value);
    message += " to ";
    message += TypeName<T>();
    Engine::Log::Error(message);
    throw std::invalid_argument(message);
}

}  // namespace

// Signed and unsigned integers share one name, as they differ only in how the tree stores them.
std::string_view ParseUtils::KindName(const JsonValue& value) {
    switch (value.type()) {
    case JsonValue::value_t::null:
        return "null";
    case JsonValue::value_t::boolean:
        return "boolean";
    case JsonValue::value_t::number_integer:
    case JsonValue::value_t::number_unsigned:
        return "integer";
    case JsonValue::value_t::number_float:
        return "number";
    case JsonValue::value_t::string:
        return "string";
    case JsonValue::value_t::array:
        return "array";
    case JsonValue::value_t::object:
        return "object";
    default:
        return "binary";
    }
}

template <class T>
T ParseUtils::Parse(std::string_view key, const JsonValue& map, T defaultValue) {
    const JsonValue* member = FindMember(key, map);
    if (member == nullptr) {
        return defaultValue;
    }
    // The only read that truncates; the list reads and TryParse all convert strictly.
    if (auto converted = Convert<T>(*member, Range::Truncate)) {
        return std::move(*converted);
    }
    FailCast<T>(key, *member);
}

template <class T>
std::vector<T> ParseUtils::ParseList(std::string_view key, const JsonValue& map, std::vector<T> defaultValue) {
    const JsonValue* member = FindMember(key, map);
    if (member == nullptr || !member->is_array()) {
        return defaultValue;
    }
    std::vector<T> result;
    result.reserve(member->size());
    for (const auto& element : *member) {
        auto converted = ConvertElement<T>(element);
        // One unreadable element fails the whole list; nothing is skipped and no partial list is
        // returned.
        if (!converted) {
            FailCast<T>(key, element);
        }
        result.push_back(std::move(*converted));
    }
    return result;
}

// A missing member gives the default, while a present but unreadable one gives none, so the caller
// can tell the two apart.
template <class T>
std::optional<T> ParseUtils::TryParse(std::string_view key, const JsonValue& map, T defaultValue) noexcept {
    try {
        const JsonValue* member = FindMember(key, map);
        if (member == nullptr) {
            return defaultValue;
        }
        return Convert<T>(*member, Range::Strict);
    } catch (...) {
        // An exception leaving a noexcept function would end the process, so a failed allocation
        // while copying a string also becomes none.
        return std::nullopt;
    }
}

template <class T>
std::optional<std::vector<T>> ParseUtils::TryParseList(std::string_view key, const JsonValue& map, std::vector<T> defaultValue) noexcept {
    try {
        const JsonValue* member = FindMember(key, map);
        // A member of another kind, such as a number or null, gives the default here, not none;
        // none is left for a list with a bad element.
        if (member == nullptr || !member->is_array()) {
            return defaultValue;
        }
        std::vector<T> result;
        result.reserve(member->size());
        for (const auto& element : *member) {
            auto converted = ConvertElement<T>(element);
            if (!converted) {
                return std::nullopt;
            }
            result.push_back(std::move(*converted));
        }
        return result;
    } catch (...) {
        return std::nullopt;
    }
}

// The template bodies are visible only in this source file, so each supported T must be
// instantiated here; using another type elsewhere compiles but does not link.
#define TESSERA_PARSE_UTILS_FOR(T)                                                                        \
    template T ParseUtils::Parse<T>(std::string_view, const JsonValue&, T);                               \
    template std::vector<T> ParseUtils::ParseList<T>(std::string_view, const JsonValue&, std::vector<T>); \
    template std::optional<T> ParseUtils::TryParse<T>(std::string_view, const JsonValue&, T) noexcept;    \
    template std::optional<std::vector<T>> ParseUtils::TryParseList<T>(std::string_view, const JsonValue&, std::vector<T>) noexcept;

TESSERA_PARSE_UTILS_FOR(int)
TESSERA_PARSE_UTILS_FOR(std::int64_t)
TESSERA_PARSE_UTILS_FOR(float)
TESSERA_PARSE_UTILS_FOR(double)
TESSERA_PARSE_UTILS_FOR(bool)
TESSERA_PARSE_UTILS_FOR(std::string)

#undef TESSERA_PARSE_UTILS_FOR

}  // namespace Common
