#include "engine/storage/FilePreferences.h"

#include "engine/core/Log.h"

#include <limits>

namespace Engine {

FilePreferences::FilePreferences(const DataFolder& folder, std::string fileName) : _folder(folder), _fileName(std::move(fileName)) { Load(); }

void FilePreferences::Load() {
    if (!_folder.Exists(_fileName)) {
        return;
    }
    const auto text = _folder.ReadText(_fileName);
    auto parsed = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json(nlohmann::json::value_t::discarded);
    if (!parsed.is_discarded() && parsed.is_object()) {
        _values = std::move(parsed);
        return;
    }
    const std::string aside = _fileName + ".corrupt";
    Log::Error("Preferences file " + _fileName + " is not valid; kept aside as " + aside + " and starting empty");
    if (text) {
        _folder.WriteText(aside, *text);
    }
    _values = nlohmann::json::object();
}

const nlohmann::json* FilePreferences::Find(std::string_view key) const {
    const auto found = _values.find(std::string(key));
    return found == _values.end() ? nullptr : &*found;
}

bool FilePreferences::HasKey(std::string_view key) const { return Find(key) != nullptr; }

std::string FilePreferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

int FilePreferences::GetInt(std::string_view key, int fallback) const {
    const auto* value = Find(key);
    if (!value || !value->is_number_integer()) {
        return fallback;
    }
    const auto wide = value->get<std::int64_t>();
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
        return fallback;
    }
    return static_cast<int>(wide);
}

float FilePreferences::GetFloat(std::string_view key, float fallback) const {
    const auto* value = Find(key);
    return value && value->is_number() ? value->get<float>() : fallback;
}

void FilePreferences::SetString(std::string_view key, std::string_view value) {
    _values[std::string(key)] = std::string(value);
    _dirty = true;
}

void FilePreferences::SetInt(std::string_view key, int value) {
    _values[std::string(key)] = value;
    _dirty = true;
}

void FilePreferences::SetFloat(std::string_view key, float value) {
    _values[std::string(key)] = value;
    _dirty = true;
}

void FilePreferences::DeleteKey(std::string_view key) {
    if (_values.erase(std::string(key)) > 0) {
        _dirty = true;
    }
}

void FilePreferences::DeleteAll() {
    _values = nlohmann::json::object();
    _dirty = true;
}

bool FilePreferences::Flush() {
    // Invalid UTF-8 in a stored string is replaced rather than thrown on.
    const auto text = _values.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!_folder.WriteText(_fileName, text)) {
        return false;
    }
    _dirty = false;
    return true;
}

}  // namespace Engine
