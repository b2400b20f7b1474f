/*
 * Keeps a small record and the chosen language in the preferences store. The record is looked up
 * once, in the constructor, and from then on a save writes back only whether one was found. Each
 * write is followed by a flush, whose failure is logged and not returned to the caller.
 */
#include "game/profile/PreferencesStorage.h"

#include "common/json/Json.h"
#include "engine/core/Log.h"
#include "engine/storage/IPreferences.h"

#include <string>

namespace Tessera::Storages {

PreferencesStorage::PreferencesStorage(Engine::IPreferences& preferences) : _preferences(preferences) {
    const std::string text = _preferences.GetString(Key, "");
    if (text.empty()) {
        return;
    }
    const auto decoded = Common::Json::Decode(text);
    // Decoded null is what Save writes while no record is held, so it passes silently. Other text,
    // such as "5" or broken JSON, is reported, and the next Save replaces it with "null".
    if (decoded && decoded->is_object()) {
        _localData = LocalData{};
    } else if (!decoded || !decoded->is_null()) {
        Engine::Log::Warning("The preferences record under \"Key\" is not readable; going on without it");
    }
}

void PreferencesStorage::Load(Callback callback) {
    if (callback) {
        callback();
    }
}

void PreferencesStorage::Save(Callback callback) {
    _preferences.SetString(Key, _localData ? "{}" : "null");
    if (!_preferences.Flush()) {
        Engine::Log::Error("Saving the preferences failed; they are kept in memory and the next save tries again");
    }
    // Called after a failed flush too, so the callback is no sign that the data was stored.
    if (callback) {
        callback();
    }
}

std::string PreferencesStorage::Language() const {
    return _preferences.GetString(LanguageKey, "");
}

void PreferencesStorage::SetLanguage(std::string_view language) {
    _preferences.SetString(LanguageKey, language);
    if (!_preferences.Flush()) {
        Engine::Log::Error("Saving the preferences failed; they are kept in memory and the next save tries again");
    }
}

void PreferencesStorage::SetProgressLevel(int /*level*/) {
    Save(nullptr);
}

void PreferencesStorage::SetWin() {
    Save(nullptr);
}

}  // namespace Tessera::Storages
