#include "common/storages/BackedUpFile.h"

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

namespace Common {

BackedUpFile::BackedUpFile(const Engine::DataFolder& folder, std::string name, Validator isValid)
    : _folder(folder), _name(std::move(name)), _isValid(std::move(isValid)) {}

bool BackedUpFile::Write(std::string_view text) const {
    bool existed = false;
    // Only a good version may replace the backup: a damaged main file must not
    // take the last good one with it.
    if (const auto current = ReadGood(_name, existed)) {
        if (!_folder.WriteText(BackupName(), *current)) {
            Engine::Log::Warning("Could not keep a backup of " + _name + "; the older backup stays");
        }
    }
    if (!_folder.WriteText(_name, text)) {
        Engine::Log::Error("Saving " + _name + " failed; the previous version is kept and the next save tries again");
        return false;
    }
    return true;
}

std::optional<std::string> BackedUpFile::Read() const {
    bool mainExisted = false;
    if (auto main = ReadGood(_name, mainExisted)) {
        Engine::Log::Info("Loaded " + _name);
        return main;
    }
    bool backupExisted = false;
    if (auto backup = ReadGood(BackupName(), backupExisted)) {
        Engine::Log::Warning(_name + (mainExisted ? " is damaged" : " is missing") + "; loaded its backup " + BackupName());
        return backup;
    }
    if (mainExisted || backupExisted) {
        Engine::Log::Error(_name + " and its backup are damaged or unreadable; nothing was loaded");
    } else {
        Engine::Log::Info("No " + _name + " saved yet");
    }
    return std::nullopt;
}

std::optional<std::string> BackedUpFile::ReadGood(const std::string& name, bool& existed) const {
    existed = _folder.Exists(name);
    if (!existed) {
        return std::nullopt;
    }
    auto text = _folder.ReadText(name);  // logs a read that fails
    if (!text) {
        return std::nullopt;
    }
    if (_isValid && !_isValid(*text)) {
        Engine::Log::Warning(name + " does not hold a valid save");
        return std::nullopt;
    }
    return text;
}

bool BackedUpFile::Exists() const { return _folder.Exists(_name) || _folder.Exists(BackupName()); }

bool BackedUpFile::Delete() const {
    bool removed = true;
    for (const auto& name : {_name, BackupName()}) {
        _folder.Delete(name);
        if (_folder.Exists(name)) {
            Engine::Log::Error("Could not delete " + name);
            removed = false;
        }
    }
    return removed;
}

}  // namespace Common
