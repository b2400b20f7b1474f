/*
 * Translates log levels to names and back through one table that both directions search from the
 * top.
 */
#include "engine/core/LogLevel.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace Engine {

namespace {
constexpr std::array<std::pair<LogLevel, std::string_view>, 5> Names{{
    {LogLevel::Info, "info"},
    {LogLevel::Warning, "warning"},
    {LogLevel::Error, "error"},
    {LogLevel::Exception, "exception"},
    {LogLevel::Off, "off"},
}};
}  // namespace

std::string_view ToString(LogLevel level) {
    for (const auto& [value, name] : Names) {
        if (value == level) {
            return name;
        }
    }
    return "unknown";
}

bool TryParseLogLevel(std::string_view text, LogLevel& level) {
    std::string lower(text);
    // The table is in lower case, so "WARNING" is folded before a whole-word comparison; "warn"
    // matches nothing and leaves level untouched. The lambda takes unsigned char because tolower
    // is undefined for negative values other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [value, name] : Names) {
        if (name == lower) {
            level = value;
            return true;
        }
    }
    return false;
}

}  // namespace Engine
