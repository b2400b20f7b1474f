/*
 * Checks how the languages of a Linux environment, given by LANG and LANGUAGE, come out of the
 * system locale reader and are turned into the game's language names. Each case sets both
 * variables through a scoped guard, asks for the preferred locales and compares the names in
 * order. The LANG entry comes first and the LANGUAGE list follows it.
 */
#include "engine/sdl/SdlSystemLocale.h"

#include "engine/platform/SystemLanguage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// Sets an environment variable for one scope and puts back what was there.
class ScopedVariable final {
public:
    ScopedVariable(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) {
            // Copied, because a later setenv or unsetenv may invalidate the pointer getenv
            // returned.
            _old = old;
        }
        // A null value removes the variable, which differs from setting it to an empty text.
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedVariable() { _old ? ::setenv(_name, _old->c_str(), 1) : ::unsetenv(_name); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Only the pointer is held, so the name must outlive the guard, as a string literal does.
    const char* _name;
    std::optional<std::string> _old;
};

#if defined(__linux__) && !defined(__ANDROID__)
TEST(SdlSystemLocale, TheLanguagesOfTheEnvironmentComeUpInOrderAndNamed) {
    struct Case {
        const char* Lang;
        const char* Language;
        std::vector<std::string_view> Names;
    };
    const Case cases[] = {
        {"de_AT.UTF-8", nullptr, {"German"}},
        {"zh_TW.UTF-8", "en_GB:fr", {"ChineseTraditional", "English", "French"}},
        {"pt_BR", nullptr, {"Portuguese"}},
        {"C", nullptr, {}},
        {nullptr, nullptr, {}},
    };
    const Engine::SdlSystemLocale system;
    for (const Case& test : cases) {
        // Both variables are set in each pass, so that a LANGUAGE of the session running the tests
        // cannot add names to a case.
        const ScopedVariable lang("LANG", test.Lang);
        const ScopedVariable language("LANGUAGE", test.Language);
        const auto locales = system.PreferredLocales();
        EXPECT_EQ(Engine::SystemLanguage::NamesOf(locales), test.Names) << (test.Lang ? test.Lang : "(no LANG)");
        if (test.Lang && std::string(test.Lang) == "de_AT.UTF-8") {
            ASSERT_FALSE(locales.empty());
            EXPECT_EQ(locales.front(), (Engine::PreferredLocale{"de", "AT"}));
        }
    }
}
#endif

}  // namespace
