#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace Engine {

// The persistent data folder. Files are addressed by plain names ("save",
// "progress_Stage_v1.txt"); a name that could reach outside the folder is
// refused with an error line. Every whole-file write is atomic; appends are
// for files read line by line, where a crash can tear only the last line.
class DataFolder final {
public:
    // Creates the folder when missing (an error line when it cannot).
    explicit DataFolder(std::filesystem::path root);

    const std::filesystem::path& Root() const { return _root; }

    bool Exists(std::string_view name) const;
    std::optional<std::string> ReadText(std::string_view name) const;
    // False when it fails, with an error line; the reason is kept for TakeWriteFailure.
    bool WriteText(std::string_view name, std::string_view text) const;
    // The system's reason for a whole-file write of this folder that failed
    // since the last call (the latest one), empty when none did: how the game
    // learns that the player's progress is not being kept.
    std::error_code TakeWriteFailure() const;
    // Adds text at the end, creating the file when missing. False when it fails, without a line: the
    // caller knows what the loss costs and says so once.
    bool AppendText(std::string_view name, std::string_view text) const;
    bool Delete(std::string_view name) const;
    // Replaces `to` when it exists. False, with an error line, when it fails.
    bool Rename(std::string_view from, std::string_view to) const;
    // Gives the file `from` the second name `to` (replacing it): a copy that
    // costs neither a write nor a flush, and that a later atomic write of
    // `from` leaves as it was. False, without a line, where the system has no
    // such names (the browser's folder): the caller copies instead.
    bool LinkAs(std::string_view from, std::string_view to) const;
    // The size in bytes of a file, none when it is missing or no regular file.
    std::optional<std::uintmax_t> SizeOf(std::string_view name) const;
    // Names matching a pattern with '*' and '?', sorted.
    std::vector<std::string> ListFiles(std::string_view pattern) const;
    // The full path of a valid name, none otherwise.
    std::optional<std::filesystem::path> PathOf(std::string_view name) const;

    // The folder used when none is given: $XDG_DATA_HOME/tessera, else
    // $HOME/.local/share/tessera, else a per-user folder under the system's
    // temporary directory (HOME may be unset in services and CI).
    static std::filesystem::path DefaultRoot();
    // $HOME when it is an absolute path: what a text that leaves the device must not show.
    static std::optional<std::filesystem::path> HomeFolder();

    static bool IsValidName(std::string_view name);
    static bool MatchesPattern(std::string_view name, std::string_view pattern);

private:
    std::filesystem::path _root;
    // Written by the const writes: what went wrong is no part of what the folder holds.
    mutable std::error_code _writeFailure;
};

}  // namespace Engine
