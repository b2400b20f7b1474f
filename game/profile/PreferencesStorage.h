#pragma once

#include "common/storages/IStorage.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class IPreferences;
}

namespace Tessera::Storages {

// The record kept under the preferences key "Key"; it has no members.
struct LocalData {};

// A small record in the preferences store. Saving it flushes the store,
// which is what makes every other preferences key durable as well.
class PreferencesStorage final : public Common::IStorage {
public:
    static constexpr const char* Key = "Key";
    static constexpr const char* LanguageKey = "Language";

    // The store must outlive the storage.
    explicit PreferencesStorage(Engine::IPreferences& preferences);

    // Only calls back: the record was read at construction.
    void Load(Callback callback) override;
    // Stores "null" while no record is held and "{}" otherwise, then flushes.
    void Save(Callback callback) override;

    void SetProgressLevel(int level);
    void SetWin();
    int GetProgressLevel() const { return 0; }
    int GetWinCountByDifficult() const { return 0; }
    int GetFieldLoop() const { return 0; }
    void AddLoop() {}

    bool HasLocalData() const { return _localData.has_value(); }

    // The language the player chose, by name; empty before any choice.
    std::string Language() const;
    // Remembers the choice at once: a language is chosen rarely, and a crash should not forget it.
    void SetLanguage(std::string_view language);

private:
    Engine::IPreferences& _preferences;
    std::optional<LocalData> _localData;
};

}  // namespace Tessera::Storages
