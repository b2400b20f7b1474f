/*
 * Gives the game one flat folder of files that are reached by bare name. Each operation on a named
 * file goes through PathOf, which refuses names that could lead out of the folder, and then hands
 * the path to AtomicFile or the file system. Deleting, renaming and linking ask BrowserStorage for
 * a sync themselves, while WriteText gets its sync from AtomicFile::Write. Failures come back as
 * false or none, and a failed write also leaves its reason for TakeWriteFailure.
 */
#include "engine/storage/DataFolder.h"

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/BrowserStorage.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <utility>

namespace Engine {

// A folder that already exists is no error. When it cannot be made, the object still exists and
// the operations on it fail one by one.
DataFolder::DataFolder(std::filesystem::path root) : _root(std::move(root)) {
    std::error_code error;
    std::filesystem::create_directories(_root, error);
    if (error) {
        Log::Error("Cannot create the data folder " + _root.string() + ": " + error.message());
    }
}

bool DataFolder::IsValidName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    // Both slashes are refused on every platform. A NUL would end the path early once c_str()
    // hands it to a system call, so the file touched would not be the one named.
    return std::none_of(name.begin(), name.end(), [](char c) { return c == '/' || c == '\\' || c == '\0'; });
}

bool DataFolder::MatchesPattern(std::string_view name, std::string_view pattern) {
    // Iterative glob with single-star backtracking: linear in practice, never exponential.
    std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // Remembers the star and where it began, taking no characters at first. A later star
            // replaces an earlier one, so there is only one place to go back to.
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            // Lets the last star take one more character and tries the rest again. For "a.b.txt"
            // and "*.txt", the dot fits after "a" but 't' fails on 'b', so the star grows to "a."
            // and then "a.b", after which ".txt" fits.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // The name is used up, so only stars may remain: "save*" matches "save", but "save?" does not.
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

std::optional<std::filesystem::path> DataFolder::PathOf(std::string_view name) const {
    if (!IsValidName(name)) {
        Log::Error("Refused data file name: " + std::string(name));
        return std::nullopt;
    }
    return _root / std::string(name);
}

bool DataFolder::Exists(std::string_view name) const {
    const auto file = PathOf(name);
    std::error_code error;
    return file && std::filesystem::is_regular_file(*file, error);
}

std::optional<std::string> DataFolder::ReadText(std::string_view name) const {
    const auto file = PathOf(name);
    return file ? AtomicFile::Read(*file) : std::nullopt;
}

bool DataFolder::WriteText(std::string_view name, std::string_view text) const {
    const auto file = PathOf(name);
    if (!file) {
        return false;
    }
    std::error_code failure;
    if (AtomicFile::Write(*file, text, &failure)) {
        return true;
    }
    // Kept until TakeWriteFailure is called: a later successful write does not clear it, and a
    // later failure replaces it. A refused name returns earlier and leaves it alone.
    _writeFailure = failure;
    return false;
}

std::error_code DataFolder::TakeWriteFailure() const {
    return std::exchange(_writeFailure, {});
}

bool DataFolder::AppendText(std::string_view name, std::string_view text) const {
    const auto file = PathOf(name);
    return file && AtomicFile::Append(*file, text);
}

bool DataFolder::Delete(std::string_view name) const {
    const auto file = PathOf(name);
    std::error_code error;
    // Removing a missing file is no error but gives false, so the sync is asked for only when
    // something really went.
    const bool isDeleted = file && std::filesystem::remove(*file, error);
    if (isDeleted) {
        BrowserStorage::RequestSync();
    }
    return isDeleted;
}

bool DataFolder::Rename(std::string_view from, std::string_view to) const {
    const auto source = PathOf(from);
    const auto target = PathOf(to);
    if (!source || !target) {
        return false;
    }
    std::error_code error;
    // A file already at the target name is replaced.
    std::filesystem::rename(*source, *target, error);
    if (error) {
        Log::Error("Cannot rename " + source->string() + " to " + target->filename().string() + ": " + error.message());
        return false;
    }
    BrowserStorage::RequestSync();
    return true;
}

// Gives the same file a second name without copying its content. A later WriteText to either name
// renames a new file into place and leaves the other with the old content, whereas AppendText to
// one shows under both.
bool DataFolder::LinkAs(std::string_view from, std::string_view to) const {
    const auto source = PathOf(from);
    const auto target = PathOf(to);
    if (!source || !target) {
        return false;
    }
    // Made under a temporary name first: a link cannot replace a file, and
    // the rename that puts it in place is atomic.
    std::string temporaryName(".");
    temporaryName += target->filename().string();
    temporaryName += ".link";
    // For "save" this is ".save.link", in the same folder because a rename cannot cross file
    // systems. One left by an interrupted call is removed first, as link fails when the name
    // exists.
    const auto temporary = _root / temporaryName;
    ::unlink(temporary.c_str());
    if (::link(source->c_str(), temporary.c_str()) != 0) {
        return false;
    }
    if (::rename(temporary.c_str(), target->c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    BrowserStorage::RequestSync();
    return true;
}

std::optional<std::uintmax_t> DataFolder::SizeOf(std::string_view name) const {
    const auto file = PathOf(name);
    std::error_code error;
    if (!file || !std::filesystem::is_regular_file(*file, error)) {
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(*file, error);
    // The file can vanish between the two calls, so the size counts only when no error came with
    // it.
    return error ? std::nullopt : std::optional<std::uintmax_t>(size);
}

std::vector<std::string> DataFolder::ListFiles(std::string_view pattern) const {
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be opened gives an empty list, and an error while stepping ends the
    // list with the names found so far.
    for (std::filesystem::directory_iterator it(_root, error), end; !error && it != end; it.increment(error)) {
        const auto name = it->path().filename().string();
        if (it->is_regular_file(error) && MatchesPattern(name, pattern)) {
            names.push_back(name);
        }
    }
    // Directory order is unspecified, so sorting makes the result repeatable. It compares
    // characters, not numbers: "save10" comes before "save2".
    std::sort(names.begin(), names.end());
    return names;
}

std::filesystem::path DataFolder::DefaultRoot() {
    // Only an absolute path counts; an unset, empty or relative value falls through to the home
    // folder.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        return std::filesystem::path(xdg) / "tessera";
    }
    if (const auto home = HomeFolder()) {
        return *home / ".local" / "share" / "tessera";
    }
    std::error_code error;
    auto temporary = std::filesystem::temp_directory_path(error);
    if (error) {
        temporary = "/tmp";
    }
    // The user id keeps users who share the temporary folder from sharing one data folder.
    return temporary / ("tessera-" + std::to_string(::getuid()));
}

std::optional<std::filesystem::path> DataFolder::HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home == '/') {
        return std::filesystem::path(home);
    }
    return std::nullopt;
}

}  // namespace Engine
