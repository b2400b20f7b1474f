#pragma once

#include "engine/core/Event.h"
#include "engine/core/LogLevel.h"

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace Engine {

// The engine's log: console and an optional file, both through spdlog, and
// synchronous listeners that see every line whatever the sink thresholds are.
// Game code logs the fixed texts the game defines; tests assert them with
// LogCapture.
class Log final {
public:
    Log() = delete;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Exception(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Lines below this level are not printed on the console (listeners still get them).
    static void SetConsoleLevel(LogLevel level);
    static LogLevel ConsoleLevel();

    // What a log file may grow to before it is rotated.
    static constexpr std::size_t MaxFileBytes = 1024 * 1024;

    // Appends to a log file as well; false (and a console error) when it
    // cannot be opened. A file that grows past maxBytes (one found that large
    // included) becomes the one old file, "name.1.ext", replacing the previous
    // old one, and a fresh file is begun: the log never takes more than twice
    // maxBytes however long the game is played. A link at the name is replaced
    // by a file of its own (one warning line), never written through.
    static bool OpenFile(const std::filesystem::path& file, std::size_t maxBytes = MaxFileBytes);
    static void CloseFile();

    // Every line, on the thread that logged it, after it was written to the sinks.
    [[nodiscard]] static Subscription Listen(std::function<void(LogLevel, std::string_view)> listener);
};

}  // namespace Engine
