/*
 * Listens to the log from construction to destruction, copying each line because the listener gets
 * only a view of its text.
 */
#include "engine/core/LogCapture.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Engine {

// The old console level is read before the body sets Off. Captures may nest if destroyed in
// reverse order: the inner one restores Off, the outer one the original level.
LogCapture::LogCapture()
    : _previousConsoleLevel(Log::ConsoleLevel()), _subscription(Log::Listen([this](LogLevel level, std::string_view text) {
          _lines.push_back({level, std::string(text)});
      })) {
    Log::SetConsoleLevel(LogLevel::Off);
}

LogCapture::~LogCapture() {
    _subscription.Dispose();
    Log::SetConsoleLevel(_previousConsoleLevel);
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(_lines.begin(), _lines.end(),
                       [&](const Line& line) { return line.Level == level && line.Text.find(text) != std::string::npos; });
}

std::size_t LogCapture::Count(LogLevel level) const {
    return static_cast<std::size_t>(std::count_if(_lines.begin(), _lines.end(), [level](const Line& line) { return line.Level == level; }));
}

}  // namespace Engine
