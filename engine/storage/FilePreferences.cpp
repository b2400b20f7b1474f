/*
 * Keeps settings as one JSON object in memory, backed by a file. The constructor loads the file
 * once; reads and changes then work on memory, a change marks the store dirty, and Flush writes
 * the whole text back when needed. A second flag forbids writing once a load could neither read
 * the old file nor move it out of the way. The data folder is held by reference, so it must
 * outlive the store.
 */
#include "engine/storage/FilePreferences.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <limits>

namespace Engine {

FilePreferences::FilePreferences(const DataFolder& folder, std::string fileName) : _folder(folder), _fileName(std::move(fileName)) {
    Load();
}

void FilePreferences::Load() {
    const auto size = _folder.SizeOf(_fileName);
    // No size means there is no regular file to read: the store stays empty and may still write,
    // so a Flush after a change creates the file.
    if (!size) {
        return;
    }
    if (*size > MaxFileBytes) {
        KeepAside(fmt::format("is {} bytes, more than the {} preferences may hold", *size, MaxFileBytes));
        return;
    }
    const auto text = _folder.ReadText(_fileName);
    if (!text) {
        _mayWriteFile = false;
        Log::Error("Preferences file " + _fileName + " cannot be read; starting with empty preferences, which are not saved over it");
        return;
    }
    std::string problem;
    if (auto parsed = Parse(*text, problem)) {
        _values = std::move(*parsed);
        return;
    }
    KeepAside(problem);
}

void FilePreferences::KeepAside(const std::string& problem) {
    const std::string aside = _fileName + ".corrupt";
    // A successful rename frees the name, so a later Flush can write a fresh file without touching
    // the damaged text.
    if (_folder.Rename(_fileName, aside)) {
        Log::Error("Preferences file " + _fileName + " " + problem + "; kept aside as " + aside + " and starting empty");
    } else {
        _mayWriteFile = false;
        Log::Error("Preferences file " + _fileName + " " + problem +
                   " and could not be kept aside; starting with empty preferences, which are not saved over it");
    }
}

std::optional<nlohmann::json> FilePreferences::Parse(std::string_view text, std::string& problem) {
    bool isTooDeep = false;
    // The callback sees each container open with the count of those around it;
    // values deeper than the bound are dropped as they are read, so a hostile
    // file costs no more memory than its text.
    const auto bound = [&isTooDeep](int depth, nlohmann::json::parse_event_t event, nlohmann::json& /*parsed*/) {
        const bool isOpening = event == nlohmann::json::parse_event_t::object_start || event == nlohmann::json::parse_event_t::array_start;
        // The outermost container arrives with depth 0, so 256 nested levels pass and the 257th,
        // seen at depth 256, sets the flag.
        if (isOpening && depth >= MaxDepth) {
            isTooDeep = true;
        }
        return !isTooDeep;
    };
    // The last argument turns exceptions off: a syntax error, or an empty text, comes back as a
    // discarded value.
    auto parsed = nlohmann::json::parse(text.begin(), text.end(), bound, false);
    // Tested before the discarded state, because refusing values can itself leave the result
    // discarded and would then be reported as bad JSON.
    if (isTooDeep) {
        problem = fmt::format("is not valid: it nests deeper than {} levels", MaxDepth);
        return std::nullopt;
    }
    if (parsed.is_discarded()) {
        problem = "is not valid JSON";
        return std::nullopt;
    }
    if (!parsed.is_object()) {
        problem = "is not valid: it is not one JSON object";
        return std::nullopt;
    }
    return parsed;
}

std::string FilePreferences::Format(const nlohmann::json& values) {
    // Invalid UTF-8 in a stored string is replaced rather than thrown on.
    return values.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

const nlohmann::json* FilePreferences::Find(std::string_view key) const {
    const auto found = _values.find(std::string(key));
    return found == _values.end() ? nullptr : &*found;
}

bool FilePreferences::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

std::string FilePreferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

int FilePreferences::GetInt(std::string_view key, int fallback) const {
    const auto* value = Find(key);
    // A stored 2.0 is a floating-point number and gives the fallback here, whereas GetFloat
    // accepts a stored integer 2.
    if (!value || !value->is_number_integer()) {
        return fallback;
    }
    const auto wide = value->get<std::int64_t>();
    // A stored 3000000000 exceeds the 2147483647 of a 32-bit int and gives the fallback instead of
    // a wrapped number.
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
        return fallback;
    }
    return static_cast<int>(wide);
}

float FilePreferences::GetFloat(std::string_view key, float fallback) const {
    const auto* value = Find(key);
    return value && value->is_number() ? value->get<float>() : fallback;
}

void FilePreferences::Set(std::string_view key, nlohmann::json value) {
    // The game sets the same values again and again (every save of a turn):
    // only a change is worth a write to the disk.
    auto& slot = _values[std::string(key)];
    // Indexing has just created a null entry for a new key. Null differs from the strings and
    // numbers the setters pass, so a new key counts as a change.
    if (slot != value) {
        slot = std::move(value);
        _dirty = true;
    }
}

void FilePreferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void FilePreferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void FilePreferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void FilePreferences::DeleteKey(std::string_view key) {
    if (_values.erase(std::string(key)) > 0) {
        _dirty = true;
    }
}

void FilePreferences::DeleteAll() {
    if (!_values.empty()) {
        _values = nlohmann::json::object();
        _dirty = true;
    }
}

bool FilePreferences::Flush() {
    if (!_mayWriteFile) {
        return false;
    }
    if (!_dirty) {
        return true;  // the file holds every value already
    }
    if (!_folder.WriteText(_fileName, Format(_values))) {
        return false;
    }
    // Cleared after a successful write, so a failed one leaves the changes pending for the next
    // Flush.
    _dirty = false;
    return true;
}

}  // namespace Engine
