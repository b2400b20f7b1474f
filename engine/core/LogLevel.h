#pragma once

#include <string_view>

namespace Engine {

// Exception is the level the remote exception log listens to: it marks an
// exception that escaped game code, not merely a serious error.
enum class LogLevel { Info, Warning, Error, Exception, Off };

std::string_view ToString(LogLevel level);

// Accepts "info", "warning", "error", "exception", "off" (any case); false otherwise.
bool TryParseLogLevel(std::string_view text, LogLevel& level);

}  // namespace Engine
