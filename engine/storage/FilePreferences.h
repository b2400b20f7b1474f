#pragma once

#include "engine/storage/DataFolder.h"
#include "engine/storage/IPreferences.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Preferences kept as one JSON object in a file of the data folder. A file
// that cannot be read as such (damaged, nested too deep, too large) is kept
// aside as "<name>.corrupt" and the store starts empty, so a damaged file
// never stops the game. A file that exists but cannot be read at all, or
// cannot be kept aside, is left alone: the store starts empty and never
// writes over it, since it may still hold the player's settings.
class FilePreferences final : public IPreferences {
public:
    static constexpr const char* DefaultFileName = "preferences.json";
    // A few keys of settings need a few KB; anything past this is not ours.
    static constexpr std::uintmax_t MaxFileBytes = 1024 * 1024;
    // The same bound as the game's JSON reader: no stored text of the game
    // comes close, and a bounded depth keeps the writer's recursion safe.
    static constexpr int MaxDepth = 256;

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
    // Writes the store when it changed since it was read or last written.
    bool Flush() override;

    bool IsDirty() const { return _dirty; }

    // The store held by a preferences text, or none with what is wrong with it.
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string& problem);
    // The text Flush writes for a store.
    static std::string Format(const nlohmann::json& values);

private:
    void Load();
    void Set(std::string_view key, nlohmann::json value);
    void KeepAside(const std::string& problem);
    const nlohmann::json* Find(std::string_view key) const;

    const DataFolder& _folder;
    std::string _fileName;
    nlohmann::json _values = nlohmann::json::object();
    bool _dirty = false;
    // False while the file on disk may hold settings this store did not read.
    bool _mayWriteFile = true;
};

}  // namespace Engine
