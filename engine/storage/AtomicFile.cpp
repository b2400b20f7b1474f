#include "engine/storage/AtomicFile.h"

#include "engine/core/Log.h"
#include "engine/storage/BrowserStorage.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include <fstream>
#include <sstream>
#include <system_error>

namespace Engine {

namespace {

// errno is read here, so callers build the message before close or unlink can overwrite it.
std::string Describe(const std::filesystem::path& file, const char* step) {
    return std::string("Cannot write ") + file.string() + " (" + step + "): " + std::strerror(errno);
}

bool WriteAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        // write may take just part of the content: the loop drops what was taken and sends the
        // rest, and repeats a call interrupted by a signal.
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void SyncFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& file, std::string_view content, std::error_code* failure) {
    // The reason is taken before the error line, whose own writing may change errno.
    const auto fail = [&](const char* step) {
        if (failure) {
            *failure = std::error_code(errno, std::generic_category());
        }
        Log::Error(Describe(file, step));
    };
    const auto folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    // One fixed name per file: a write killed midway leaves one stale temporary,
    // which the next write truncates, instead of one more file per crash.
    // Appended rather than `"." + name`, which g++ 12 misreads as an overflowing copy.
    std::string temporaryName(".");
    temporaryName += file.filename().string();
    temporaryName += ".tmp";
    const auto temporary = folder / temporaryName;
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        fail("create");
        return false;
    }
    if (!WriteAll(descriptor, content) || ::fsync(descriptor) != 0) {
        fail("write");
        ::close(descriptor);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::close(descriptor) != 0) {
        fail("close");
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        fail("rename");
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(folder);
    BrowserStorage::RequestSync();
    return true;
}

bool AtomicFile::Append(const std::filesystem::path& file, std::string_view content) {
    // Not blocking, so that a pipe of that name with nobody reading it fails at once instead of stalling the frame.
    constexpr int flags = O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int descriptor = ::open(file.c_str(), flags, 0644);
    if (descriptor < 0 && errno == ELOOP && ::unlink(file.c_str()) == 0) {
        Log::Warning(file.string() + " was a link; it is replaced by a file of its own");
        descriptor = ::open(file.c_str(), flags, 0644);
    }
    if (descriptor < 0) {
        return false;
    }
    const bool isWritten = WriteAll(descriptor, content);
    return ::close(descriptor) == 0 && isWritten;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        return std::nullopt;
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        Log::Error("Cannot read " + file.string());
        return std::nullopt;
    }
    std::ostringstream content;
    content << stream.rdbuf();
    // An empty file sets failbit on content, not badbit on stream, so it returns an empty string
    // rather than none.
    if (stream.bad()) {
        Log::Error("Cannot read " + file.string());
        return std::nullopt;
    }
    return content.str();
}

}  // namespace Engine
