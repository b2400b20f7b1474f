/*
 * Loads text tables by language and answers lookups by id. A lookup tries the table in effect,
 * then the English one, and ends in a visible marker. SetLanguage resolves a name to a code, loads
 * that table, swaps it in whole and only then tells the listeners. The constructor has to load
 * English first, because both the lookups and a failed language change fall back on that copy.
 */
#include "game/locale/LocaleService.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace Tessera::Locale {

namespace {

// What an entry without a text shows: a blank, not the id, so a half-written table never shows ids.
constexpr std::string_view BlankText = " ";

// An empty text counts as blank too, since all_of is true for an empty range.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

}  // namespace

LocaleService::LocaleService(const Engine::Resources& assets, std::string_view language) : _assets(assets) {
    if (auto english = LoadTable(*GetLanguageCode(DefaultLanguage))) {
        _defaultLocales = std::move(*english);
        Engine::Log::Info(fmt::format("Default Language changed: {}", DefaultLanguage));
    }
    // Listeners cannot have subscribed yet, so this first load reaches none of them; they must
    // look their texts up themselves when they start.
    SetLanguage(language);
    Engine::Log::Info("<color=yellow>LocaleService Run</color>");
}

std::optional<std::string_view> LocaleService::GetLanguageCode(std::string_view language) {
    const auto found = std::find_if(SupportedLanguages.begin(), SupportedLanguages.end(),
                                    [language](const Language& supported) { return supported.Name == language; });
    if (found == SupportedLanguages.end()) {
        return std::nullopt;
    }
    return found->Code;
}

// The answer may be one of the caller's own views, so it lives only as long as the text behind
// that view.
std::string_view LocaleService::FirstSupported(const std::vector<std::string_view>& languages) {
    const auto found =
        std::find_if(languages.begin(), languages.end(), [](std::string_view language) { return GetLanguageCode(language).has_value(); });
    return found != languages.end() ? *found : DefaultLanguage;
}

std::string LocaleService::GetString(std::string_view localeId) const {
    const std::string id(localeId);
    const auto current = _locales.find(id);
    if (current != _locales.end() && !IsBlank(current->second)) {
        return current->second;
    }
    if (const auto english = _defaultLocales.find(id); english != _defaultLocales.end() && !IsBlank(english->second)) {
        return english->second;
    }
    // The id is known but blank here and in English: the blank is shown as it stands, and the
    // marker is left for ids found in neither table.
    if (current != _locales.end()) {
        return current->second;
    }
    // A marker nobody could take for a real caption, so a missing text is seen at the first look.
    std::string marker = "[Error=" + id + "]";
    // The insert succeeds only the first time an id is missing, which keeps a text looked up again
    // and again from filling the log.
    if (_reportedMissing.insert(id).second) {
        Engine::Log::Warning(fmt::format("Text id missing in every language, shown as {}", marker));
    }
    return marker;
}

std::pair<std::string, std::string> LocaleService::SetLanguage(std::string_view language, const std::function<void()>& callback) {
    std::string name(language);
    std::string_view code;
    // "German" gives the code DE and the asset Localization/text_DE; an unlisted name such as
    // "Italian" becomes English before anything is loaded.
    if (const auto supported = GetLanguageCode(language)) {
        code = *supported;
    } else {
        name = DefaultLanguage;
        code = *GetLanguageCode(DefaultLanguage);
    }
    auto table = LoadTable(code);
    // A supported language whose table fails takes a copy of the English table already in memory.
    // If English itself was asked for and fails, the table stays empty and lookups go on to the
    // English copy from the start, if there is one.
    if (!table && name != DefaultLanguage) {
        name = DefaultLanguage;
        code = *GetLanguageCode(DefaultLanguage);
        table = _defaultLocales.empty() ? std::nullopt : std::optional<Table>(_defaultLocales);
    }
    // A language replaces the last one whole: what it leaves out comes from English, never from the language before.
    _locales = table ? std::move(*table) : Table{};
    // Name, code and table are all in place before the event is raised, because listeners look up
    // their texts inside it. The callback runs after them.
    _currentLanguage = name;
    _currentCode = std::string(code);
    OnLanguageChanged.Raise();
    Engine::Log::Info(fmt::format("Language changed: {}, result: {}", language, _currentLanguage));
    if (callback) {
        callback();
    }
    return {_currentLanguage, _currentCode};
}

std::optional<LocaleService::Table> LocaleService::LoadTable(std::string_view code) const {
    const std::string path = fmt::format("{}{}", AssetPrefix, code);
    const auto source = _assets.LoadText(path);
    if (!source) {
        return std::nullopt;  // the resources logged it
    }
    // With exceptions turned off, malformed JSON comes back as a discarded value, which the next
    // check catches.
    const auto parsed = nlohmann::json::parse(*source, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_array()) {
        Engine::Log::Error(fmt::format("Text table {} is not a JSON array of texts: not used", path));
        return std::nullopt;
    }
    Table table;
    std::size_t skipped = 0;
    for (const auto& entry : parsed) {
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string()) {
            ++skipped;
            continue;
        }
        const auto text = entry.find("text");
        // When an id occurs twice the later entry wins. A missing or non-string text is stored as
        // a blank, so a lookup still finds the English one.
        table[entry["id"].get<std::string>()] =
            text != entry.end() && text->is_string() ? text->get<std::string>() : std::string(BlankText);
    }
    if (skipped > 0) {
        Engine::Log::Warning(fmt::format("Text table {}: {} entries without a text id skipped", path, skipped));
    }
    // An array whose entries were all skipped ends here as well, so the caller falls back instead
    // of putting an empty table into effect.
    if (table.empty()) {
        Engine::Log::Error(fmt::format("Text table {} holds no texts: not used", path));
        return std::nullopt;
    }
    return table;
}

}  // namespace Tessera::Locale
