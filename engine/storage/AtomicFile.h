#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Engine {

// Whole-file reads and crash-safe writes: the new content goes to a temporary
// file beside the target, is flushed to disk and renamed over the old file, so
// a reader sees either the old or the new content, never a torn one. One
// writer per file at a time (the game is single-threaded).
class AtomicFile final {
public:
    AtomicFile() = delete;

    // False (with an error line) when any step fails; the old file is then
    // untouched, and `failure`, when given, holds the system's reason.
    static bool Write(const std::filesystem::path& file, std::string_view content, std::error_code* failure = nullptr);
    // Adds content at the end of a file, creating it when missing. A link at the
    // name is replaced by a file of its own, never written through: the game's
    // lines must not land in whatever file the link points at. False, without a
    // line, when it fails (a folder or a pipe of that name, a full disk).
    static bool Append(const std::filesystem::path& file, std::string_view content);
    // None when the file is missing or unreadable (unreadable logs an error).
    static std::optional<std::string> Read(const std::filesystem::path& file);
};

}  // namespace Engine
