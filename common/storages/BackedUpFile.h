#pragma once

#include <cstdint>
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
// is the caller's validator and size bound. A main file that is not good is
// kept aside as name + ".corrupt" the first time it is met, so it can neither
// replace the backup nor be lost; one that cannot be read at all is never
// written over. Failures are logged and never thrown.
class BackedUpFile final {
public:
    // True when the text is good; otherwise false with what is wrong in
    // `problem` ("entry 2 repeats ...").
    using Validator = std::function<bool(std::string_view text, std::string& problem)>;

    static constexpr const char* BackupSuffix = ".bak";
    static constexpr const char* AsideSuffix = ".corrupt";

    // The folder must outlive the file. A file larger than maxBytes is not
    // read; without a validator any text that fits is good.
    BackedUpFile(const Engine::DataFolder& folder, std::string name, std::uintmax_t maxBytes, Validator isValid);

    const std::string& Name() const { return _name; }
    std::string BackupName() const { return _name + BackupSuffix; }
    std::string AsideName() const { return _name + AsideSuffix; }

    // Keeps the current file as the backup when it is good, then replaces it.
    // False, with an error line, when the new text was not written: it is
    // larger than the bound, the current file cannot be read, or the write
    // failed. The old file is then untouched and the next write tries again.
    bool Write(std::string_view text) const;
    // The main file when it is good, else the backup when it is good; none
    // when neither is. Anything but a good main file is told in one line.
    std::optional<std::string> Read() const;
    // True when the main file or its backup exists.
    bool Exists() const;
    // Removes both; missing files are fine. False, with an error line, when a
    // file stays.
    bool Delete() const;

private:
    enum class Health { Missing, Unreadable, Refused, Good };
    struct Examined {
        Health State = Health::Missing;
        std::string Text;     // when good
        std::string Problem;  // when refused: "is 900 bytes, more than ..."
    };

    Examined Examine(const std::string& name) const;
    // The main file as found; a refused one is kept aside first, and the
    // line saying so is the part of `told` about it.
    Examined ExamineMain(std::string& told) const;

    const Engine::DataFolder& _folder;
    std::string _name;
    std::uintmax_t _maxBytes;
    Validator _isValid;
};

}  // namespace Common
