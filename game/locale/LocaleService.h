#pragma once

#include "engine/core/Event.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Engine {
class Resources;
}

namespace Tessera::Locale {

// Every text the player reads, by id, in the language in effect. Each
// language is one text asset, "Localization/text_" + its code: a JSON array
// of {"id": ..., "text": ...}. English is loaded too, once, as the fallback
// for ids the language in effect leaves blank or out. Main thread only; the
// resources must outlive the service.
class LocaleService final {
public:
    struct Language {
        std::string_view Name;        // the system's language name ("German")
        std::string_view Code;        // of the text asset ("DE")
        std::string_view NativeName;  // what a player of it calls it ("Deutsch")
    };

    static constexpr std::string_view DefaultLanguage = "English";
    static constexpr std::string_view AssetPrefix = "Localization/text_";
    // In the order a language choice lists them.
    static constexpr std::array<Language, 12> SupportedLanguages{{
        {"English", "EN", "English"},
        {"Russian", "RU", "Русский"},
        {"German", "DE", "Deutsch"},
        {"Spanish", "ES-EU", "Español"},
        {"French", "FR", "Français"},
        {"Spanish(LATAM)", "ES_LA", "Español (Latinoamérica)"},
        {"Portuguese", "PT-EU", "Português"},
        {"Portuguese(BR)", "PT-BR", "Português (Brasil)"},
        {"Korean", "KO", "한국어"},
        {"Japanese", "JA", "日本語"},
        {"ChineseSimplified", "ZH-S", "简体中文"},
        {"ChineseTraditional", "ZH-T", "繁體中文"},
    }};

    // Loads English, then the language (a name of SupportedLanguages; any
    // other name, English).
    LocaleService(const Engine::Resources& assets, std::string_view language);
    LocaleService(const LocaleService&) = delete;
    LocaleService& operator=(const LocaleService&) = delete;

    // The code of a supported language name ("Spanish(LATAM)" -> "ES_LA"), none for another name.
    static std::optional<std::string_view> GetLanguageCode(std::string_view language);
    // The first of the names that is supported, else English: the language to start in.
    static std::string_view FirstSupported(const std::vector<std::string_view>& languages);

    // The name and code of the language in effect.
    const std::string& CurrentLanguage() const { return _currentLanguage; }
    const std::string& CurrentCode() const { return _currentCode; }

    // The text of the id in the language in effect; its English text when the
    // language leaves it blank or out; "[Error=" + id + "]" (logged once) when
    // no table has it.
    std::string GetString(std::string_view localeId) const;

    // Loads a language in place of the one in effect and raises
    // OnLanguageChanged. An unsupported name, or a language whose table is
    // missing or unreadable, gives English. Calls the callback when given and
    // answers the name and code now in effect.
    std::pair<std::string, std::string> SetLanguage(std::string_view language, const std::function<void()>& callback = {});

    // Raised after every load of a language: every shown text should be looked up again.
    Engine::Event<> OnLanguageChanged;

private:
    using Table = std::unordered_map<std::string, std::string>;

    // None, with one error line, when the asset is missing, not a JSON array, or names no text.
    std::optional<Table> LoadTable(std::string_view code) const;

    const Engine::Resources& _assets;
    std::string _currentLanguage{DefaultLanguage};
    std::string _currentCode = "EN";
    Table _locales;
    Table _defaultLocales;
    mutable std::unordered_set<std::string> _reportedMissing;
};

}  // namespace Tessera::Locale
