#pragma once

#include "engine/core/LogLevel.h"
#include "engine/core/Subscription.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Records every log line while it lives and silences the console meanwhile, so
// tests can assert the fixed texts without flooding their output.
class LogCapture final {
public:
    struct Line {
        LogLevel Level;
        std::string Text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return _lines; }
    // True when a line of that level contains the text.
    bool Contains(LogLevel level, std::string_view text) const;
    std::size_t Count(LogLevel level) const;
    void Clear() { _lines.clear(); }

private:
    std::vector<Line> _lines;
    LogLevel _previousConsoleLevel;
    Subscription _subscription;
};

}  // namespace Engine
