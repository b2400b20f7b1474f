#include "common/storages/BackedUpFile.h"

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

#include <fmt/format.h>

namespace Common {

BackedUpFile::BackedUpFile(const Engine::DataFolder& folder, std::string name, std::uintmax_t maxBytes, Validator isValid)
    : _folder(folder), _name(std::move(name)), _maxBytes(maxBytes), _isValid(std::move(isValid)) {}

// The checks go from cheap to costly: size, then reading, then the validator. A file of exactly
// _maxBytes still passes.
BackedUpFile::Examined BackedUpFile::Examine(const std::string& name) const {
    const auto size = _folder.SizeOf(name);
    if (!size) {
        return {};
    }
    if (*size > _maxBytes) {
        // Not even read: decoding a huge file would stall the start.
        return {Health::Refused, {}, fmt::format("is {} bytes, more than the {} it may hold", *size, _maxBytes)};
    }
    auto text = _folder.ReadText(name);  // logs a read that fails
    if (!text) {
        return {Health::Unreadable, {}, {}};
    }
    std::string problem;
    if (_isValid && !_isValid(*text, problem)) {
        return {Health::Refused, {}, "does not hold a valid save (" + problem + ")"};
    }
    return {Health::Good, std::move(*text), {}};
}

// Leaves `told` untouched for a good file. After a successful rename the next call finds the main
// file missing, so the same damage is reported as refused only once.
BackedUpFile::Examined BackedUpFile::ExamineMain(std::string& told) const {
    auto main = Examine(_name);
    switch (main.State) {
    case Health::Missing:
        told = _name + " is missing";
        break;
    case Health::Unreadable:
        told = _name + " cannot be read and is left as it is";
        break;
    case Health::Refused:
        told = _name + " " + main.Problem +
               (_folder.Rename(_name, AsideName()) ? ", kept aside as " + AsideName() : " and could not be kept aside");
        break;
    case Health::Good:
        break;
    }
    return main;
}

bool BackedUpFile::Write(std::string_view text) const {
    if (text.size() > _maxBytes) {
        Engine::Log::Error(fmt::format(
            "Saving {} refused: {} bytes are more than the {} it may hold, and could not be read back; the previous version is kept", _name,
            text.size(), _maxBytes));
        return false;
    }
    std::string told;
    const auto current = ExamineMain(told);
    if (current.State == Health::Unreadable) {
        // Replacing it would lose what it holds for good; it may still be
        // readable once the player repairs it.
        Engine::Log::Error("Saving " + _name + " skipped: " + told);
        return false;
    }
    if (current.State == Health::Refused) {
        Engine::Log::Warning(told + "; its backup stays as it was");
    }
    // Only a good version may replace the backup: a damaged main file must not
    // take the last good one with it. A second name for the file is the
    // backup at no cost, where the system has them: the game saves after
    // every turn, and a copy would be one more write flushed to the disk.
    if (current.State == Health::Good && !_folder.LinkAs(_name, BackupName()) && !_folder.WriteText(BackupName(), current.Text)) {
        Engine::Log::Warning("Could not keep a backup of " + _name + "; the older backup stays");
    }
    if (!_folder.WriteText(_name, text)) {
        Engine::Log::Error("Saving " + _name + " failed; the previous version is kept and the next save tries again");
        return false;
    }
    return true;
}

std::optional<std::string> BackedUpFile::Read() const {
    std::string told;
    auto main = ExamineMain(told);
    if (main.State == Health::Good) {
        Engine::Log::Info("Loaded " + _name);
        // `told` is empty here, so a good main file never touches the backup.
        return std::move(main.Text);
    }
    // Plain Examine, so a refused backup stays under its own name. A good one is returned without
    // restoring the main file; the next Write then finds that file missing and leaves the backup
    // alone.
    auto backup = Examine(BackupName());
    switch (backup.State) {
    case Health::Good:
        Engine::Log::Warning(told + "; loaded its backup " + BackupName());
        return std::move(backup.Text);
    case Health::Missing:
        // Neither file exists, as before the first save, so this is no error.
        if (main.State == Health::Missing) {
            Engine::Log::Info("No " + _name + " saved yet");
        } else {
            Engine::Log::Error(told + "; it has no backup, so nothing was loaded");
        }
        return std::nullopt;
    case Health::Unreadable:
        Engine::Log::Error(told + "; its backup " + BackupName() + " cannot be read either, so nothing was loaded");
        return std::nullopt;
    case Health::Refused:
        Engine::Log::Error(told + "; its backup " + BackupName() + " " + backup.Problem + ", so nothing was loaded");
        return std::nullopt;
    }
    return std::nullopt;
}

bool BackedUpFile::Exists() const {
    // Looks at presence only: this can be true while Read returns nothing because both files are
    // refused.
    return _folder.Exists(_name) || _folder.Exists(BackupName());
}

bool BackedUpFile::Delete() const {
    bool removed = true;
    for (const auto& name : {_name, BackupName()}) {
        _folder.Delete(name);
        // Success is judged by whether the file is still there, which also makes a missing file
        // count as removed. A copy kept aside is not touched.
        if (_folder.Exists(name)) {
            Engine::Log::Error("Could not delete " + name);
            removed = false;
        }
    }
    return removed;
}

}  // namespace Common
