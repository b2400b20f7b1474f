/*
 * Sends each line to one spdlog logger and then, on the same thread, to the listeners. Logger,
 * sinks and listeners share one state, made at first use. Opening or closing a file changes the
 * file sink and then rebuilds the logger around the current sinks. The console threshold sits on
 * the console sink, so it leaves the file and the listeners alone.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <memory>
#include <system_error>

namespace Engine {

namespace {

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return spdlog::level::info;
    case LogLevel::Warning:
        return spdlog::level::warn;
    case LogLevel::Error:
        return spdlog::level::err;
    case LogLevel::Exception:
        return spdlog::level::critical;
    case LogLevel::Off:
        return spdlog::level::off;
    }
    return spdlog::level::info;
}

struct LogState {
    std::shared_ptr<spdlog::sinks::stderr_color_sink_mt> Console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    std::shared_ptr<spdlog::sinks::rotating_file_sink_mt> File;
    std::shared_ptr<spdlog::logger> Logger;
    LogLevel ConsoleLevel = LogLevel::Info;
    Event<LogLevel, std::string_view> Lines;

    LogState() { Rebuild(); }

    void Rebuild() {
        std::vector<spdlog::sink_ptr> sinks{Console};
        if (File) {
            sinks.push_back(File);
        }
        Logger = std::make_shared<spdlog::logger>("tessera", sinks.begin(), sinks.end());
        // The logger itself passes info and up, leaving the filtering to the console sink: at
        // ConsoleLevel Error a warning skips the console but still reaches the file.
        Logger->set_level(spdlog::level::info);
        Logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
        Logger->flush_on(spdlog::level::err);
        Console->set_level(ToSpdlog(ConsoleLevel));
    }
};

// True when a link stood at the name and is gone: the sink then opens a file of its own there
// instead of appending the game's lines to whatever the link points at.
bool RemoveLink(const std::filesystem::path& file) {
    // Removing a symlink takes the link and leaves its target. With an error code, a missing name
    // or a failed removal gives false instead of throwing.
    std::error_code error;
    return std::filesystem::is_symlink(file, error) && std::filesystem::remove(file, error);
}

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}
void Log::Exception(std::string_view text) {
    Write(LogLevel::Exception, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    // Off is a threshold, not a level for lines: such a line reaches neither sinks nor listeners.
    if (level == LogLevel::Off) {
        return;
    }
    auto& state = State();
    // The text is passed as an argument, so braces in it are printed, not parsed as a format.
    state.Logger->log(ToSpdlog(level), "{}", text);
    state.Lines.Raise(level, text);
}

void Log::SetConsoleLevel(LogLevel level) {
    auto& state = State();
    state.ConsoleLevel = level;
    state.Console->set_level(ToSpdlog(level));
}

LogLevel Log::ConsoleLevel() {
    return State().ConsoleLevel;
}

bool Log::OpenFile(const std::filesystem::path& file, std::size_t maxBytes) {
    auto& state = State();
    constexpr std::size_t oldFiles = 1;
    // Asked before the sink is made, whose before_open handler would remove the link and leave
    // nothing to warn about below.
    const bool wasLink = RemoveLink(file);
    // Checked again before every open, the ones after a rotation included. The
    // sink holds its lock then, so the check says nothing.
    spdlog::file_event_handlers handlers;
    handlers.before_open = [](const spdlog::filename_t& name) { RemoveLink(name); };
    try {
        state.File = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file.string(), maxBytes, oldFiles, false, handlers);
    } catch (const spdlog::spdlog_ex& failure) {
        // A failed open also drops a file opened earlier; rebuilding before the error is logged
        // keeps that line out of it.
        state.File.reset();
        state.Rebuild();
        Error(std::string("Cannot open the log file ") + file.string() + ": " + failure.what());
        return false;
    }
    state.Rebuild();
    // Logged after the rebuild, so the warning also lands in the new file.
    if (wasLink) {
        Warning("The log file " + file.string() + " was a link; it is replaced by a file of its own");
    }
    return true;
}

void Log::CloseFile() {
    auto& state = State();
    if (state.File) {
        // The logger holds the sink too, so the file closes only when Rebuild replaces the logger.
        state.File.reset();
        state.Rebuild();
    }
}

Subscription Log::Listen(std::function<void(LogLevel, std::string_view)> listener) {
    return State().Lines.Subscribe(std::move(listener));
}

}  // namespace Engine
