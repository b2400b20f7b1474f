#pragma once

#include "engine/platform/PreferredLocale.h"

#include <string_view>
#include <vector>

namespace Engine {

// The platform's names of system languages ("German", "Portuguese",
// "ChineseTraditional"), as the mobile platforms report them: one name per
// language, Chinese split by script. Games match languages by these names.
class SystemLanguage final {
public:
    static constexpr std::string_view Unknown = "Unknown";

    SystemLanguage() = delete;

    // The name of a locale's language, Unknown for one the platforms do not name.
    // Case is ignored; Chinese is Traditional for Taiwan, Hong Kong and Macau,
    // Simplified elsewhere.
    static std::string_view NameOf(const PreferredLocale& locale);
    // The names of the known languages among the locales, in their order, each once.
    static std::vector<std::string_view> NamesOf(const std::vector<PreferredLocale>& locales);
};

}  // namespace Engine
