/*
 * Turns locale codes into language names. NameOf lowercases the code, settles Chinese by country
 * and looks everything else up in a constant table; NamesOf runs it over a preference list and
 * keeps the first occurrence of each known name. The views returned point at string literals, so
 * they outlive the locales passed in.
 */
#include "engine/platform/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace Engine {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which a signed char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// ISO 639-1 code (and the 639-2 codes some systems report) to the platforms' name.
constexpr std::array<std::pair<std::string_view, std::string_view>, 45> Names{{
    {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},    {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"},       {"cs", "Czech"},         {"da", "Danish"},    {"nl", "Dutch"},      {"en", "English"},
    {"et", "Estonian"},      {"fo", "Faroese"},       {"fi", "Finnish"},   {"fr", "French"},     {"de", "German"},
    {"el", "Greek"},         {"he", "Hebrew"},        {"iw", "Hebrew"},    {"hu", "Hungarian"},  {"is", "Icelandic"},
    {"id", "Indonesian"},    {"in", "Indonesian"},    {"it", "Italian"},   {"ja", "Japanese"},   {"ko", "Korean"},
    {"lv", "Latvian"},       {"lt", "Lithuanian"},    {"nb", "Norwegian"}, {"nn", "Norwegian"},  {"no", "Norwegian"},
    {"pl", "Polish"},        {"pt", "Portuguese"},    {"ro", "Romanian"},  {"ru", "Russian"},    {"sh", "SerboCroatian"},
    {"hr", "SerboCroatian"}, {"sr", "SerboCroatian"}, {"sk", "Slovak"},    {"sl", "Slovenian"},  {"es", "Spanish"},
    {"sv", "Swedish"},       {"th", "Thai"},          {"tr", "Turkish"},   {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
}};

}  // namespace

std::string_view SystemLanguage::NameOf(const PreferredLocale& locale) {
    const std::string language = Lower(locale.Language);
    // Handled before the table, which has no "zh" entry: "zh" with "HK" gives ChineseTraditional,
    // with an empty country ChineseSimplified.
    if (language == "zh") {
        const std::string country = Lower(locale.Country);
        return country == "tw" || country == "hk" || country == "mo" ? "ChineseTraditional" : "ChineseSimplified";
    }
    // The whole code must match, so a Language of "de-AT" ends as Unknown.
    const auto found = std::find_if(Names.begin(), Names.end(), [&language](const auto& entry) { return entry.first == language; });
    return found != Names.end() ? found->second : Unknown;
}

std::vector<std::string_view> SystemLanguage::NamesOf(const std::vector<PreferredLocale>& locales) {
    std::vector<std::string_view> names;
    for (const PreferredLocale& locale : locales) {
        const std::string_view name = NameOf(locale);
        // Different codes can share a name, hence the comparison by name: "nb", "de", "nn" yields
        // Norwegian, German.
        if (name != Unknown && std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(name);
        }
    }
    return names;
}

}  // namespace Engine
