#pragma once

#include "engine/storage/DataFolder.h"
#include "engine/storage/IPreferences.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Engine {

// Preferences kept as one JSON object in a file of the data folder. A file
// that cannot be read as such is kept aside as "<name>.corrupt" and the store
// starts empty, so a damaged file never stops the game.
class FilePreferences final : public IPreferences {
public:
    static constexpr const char* DefaultFileName = "preferences.json";

    explicit FilePreferences(const DataFolder& folder, std::string fileName = DefaultFileName);

    bool HasKey(std::string_view key) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    int GetInt(std::string_view key, int fallback = 0) const override;
    float GetFloat(std::string_view key, float fallback = 0.0F) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Flush() override;

    bool IsDirty() const { return _dirty; }

private:
    void Load();
    const nlohmann::json* Find(std::string_view key) const;

    const DataFolder& _folder;
    std::string _fileName;
    nlohmann::json _values = nlohmann::json::object();
    bool _dirty = false;
};

}  // namespace Engine
