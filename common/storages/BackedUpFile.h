#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class DataFolder;
}

namespace Common {

// A file of the data folder that keeps its last good version as a backup
// (name + ".bak"). Every write is atomic, so each of the two files always
// holds a whole version; the backup covers a main file that is missing or
// damaged all the same (a truncating disk, a user's hand). What "good" means
// is the caller's validator. Failures are logged and never thrown.
class BackedUpFile final {
public:
    using Validator = std::function<bool(std::string_view text)>;

    static constexpr const char* BackupSuffix = ".bak";

    // The folder must outlive the file.
    BackedUpFile(const Engine::DataFolder& folder, std::string name, Validator isValid);

    const std::string& Name() const { return _name; }
    std::string BackupName() const { return _name + BackupSuffix; }

    // Keeps the current file as the backup when it is good, then replaces it.
    // False, with an error line, when the new text could not be written: the
    // old file is then untouched and the next write tries again.
    bool Write(std::string_view text) const;
    // The main file when it is good, else the backup when it is good, with a
    // line saying which was used; none when neither is (a read that fails counts
    // as a missing file).
    std::optional<std::string> Read() const;
    // True when the main file or its backup exists.
    bool Exists() const;
    // Removes both; missing files are fine. False, with an error line, when a
    // file stays.
    bool Delete() const;

private:
    std::optional<std::string> ReadGood(const std::string& name, bool& existed) const;

    const Engine::DataFolder& _folder;
    std::string _name;
    Validator _isValid;
};

}  // namespace Common
