/*
 * Checks how a language name becomes a loaded text table, and what a lookup answers when a text is
 * absent, blank or unreadable. The fixture tests write small JSON tables into a temporary folder,
 * start a service on that folder and read texts back, so they do not depend on the shipped tables.
 * Tables must be on disk before Start or SetLanguage asks for them. The captured log is part of
 * the expected result: it tells a silent fallback to English from one that is reported. The two
 * LocaleServiceLanguages tests need no folder, as they use static functions alone.
 */
#include "game/locale/LocaleService.h"

#include "engine/assets/Resources.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/SystemLanguage.h"
#include "tests/support/TempFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

using Tessera::Locale::LocaleService;

// Text tables in a resource folder of their own, written before the service reads them.
class LocaleServiceTest : public ::testing::Test {
protected:
    // Replaces the table of that code if there is one, since the stream truncates the file. The
    // stream is a temporary, so the file is closed and complete when the statement ends. Binary
    // mode keeps the UTF-8 text and line ends byte for byte.
    void Write(const std::string& code, const std::string& json) {
        std::filesystem::create_directories(_folder.Path() / "Localization");
        std::ofstream(_folder.Path() / "Localization" / fmt::format("text_{}.json", code), std::ios::binary) << json;
    }
    // Each table beside English leaves out something a test relies on: DE lacks only_english,
    // ES_LA has play alone, and JA has an id that English lacks. There is no KO table, which makes
    // Korean a supported language without texts.
    void WriteUsual() {
        Write("EN", R"([{"id": "play", "text": "PLAY"}, {"id": "home", "text": "HOME"}, {"id": "only_english", "text": "Only here"}])");
        Write("DE", R"([{"id": "play", "text": "SPIELEN"}, {"id": "home", "text": "MENÜ"}])");
        Write("ES_LA", R"([{"id": "play", "text": "JUGAR YA"}])");
        Write("JA", R"([{"id": "play", "text": "プレイ"}, {"id": "only_japanese", "text": "日本語だけ"}])");
    }
    // The resources live in the fixture because the service is built on a reference to them. A
    // second call destroys the earlier resources, so be done with the earlier service before
    // starting another.
    LocaleService Start(std::string_view language) {
        _resources.emplace(_folder.Path());
        return LocaleService(*_resources, language);
    }

    // Collects from the fixture's construction on, so it also holds what the service logs while it
    // is being built. Counts run on until Clear.
    Engine::LogCapture log;

private:
    // Declared before the resources, so that these are destroyed first and never outlive the
    // folder they read.
    Tessera::Tests::TempFolder _folder;
    std::optional<Engine::Resources> _resources;
};

TEST(LocaleServiceLanguages, EveryNameHasItsCodeAndOnlyTheNamesOfTheTableAreSupported) {
    const std::map<std::string, std::string> codes{
        {"English", "EN"},
        {"Russian", "RU"},
        {"German", "DE"},
        {"Spanish", "ES-EU"},
        {"French", "FR"},
        {"Spanish(LATAM)", "ES_LA"},
        {"Portuguese", "PT-EU"},
        {"Portuguese(BR)", "PT-BR"},
        {"Korean", "KO"},
        {"Japanese", "JA"},
        {"ChineseSimplified", "ZH-S"},
        {"ChineseTraditional", "ZH-T"},
    };
    // Equal sizes and the lookup of each name below together make both sets of names the same,
    // provided no name is repeated. The loop alone would not notice a language gone from the
    // service's table.
    EXPECT_EQ(LocaleService::SupportedLanguages.size(), codes.size());
    for (const auto& language : LocaleService::SupportedLanguages) {
        // Must stop the test here, because codes.at would throw on an unknown name.
        ASSERT_TRUE(codes.contains(std::string(language.Name))) << language.Name;
        EXPECT_EQ(LocaleService::GetLanguageCode(language.Name), codes.at(std::string(language.Name)));
    }
    // Near misses: wrong case, part of a name, a language outside the table, codes in place of
    // names, and nothing at all.
    for (const char* unknown : {"english", "Chinese", "Dutch", "ES_LA", "EN", ""}) {
        EXPECT_FALSE(LocaleService::GetLanguageCode(unknown)) << unknown;
    }
}

TEST(LocaleServiceLanguages, TheSystemsLanguagesMapToTheTableAndTheRegionalVariantsOnlyByName) {
    // System is in the user's order of preference and the first supported entry wins, so Dutch
    // before French gives French. The region matters for Chinese, where TW and HK select the
    // traditional script, while CN or no region selects the simplified one.
    struct Case {
        std::vector<Engine::PreferredLocale> System;
        std::string_view Language;
    };
    const Case cases[] = {
        {{{"de", "DE"}}, "German"},
        {{{"de", "AT"}, {"en", "US"}}, "German"},
        {{{"pt", "BR"}}, "Portuguese"},  // a device never says Portuguese(BR)
        {{{"es", "MX"}}, "Spanish"},     // nor Spanish(LATAM)
        {{{"zh", "TW"}}, "ChineseTraditional"},
        {{{"zh", "HK"}}, "ChineseTraditional"},
        {{{"zh", "CN"}}, "ChineseSimplified"},
        {{{"zh", ""}}, "ChineseSimplified"},
        {{{"KO", "kr"}}, "Korean"},
        {{{"nl", "NL"}, {"fr", "FR"}}, "French"},  // the first the game speaks
        {{{"nl", "NL"}}, "English"},
        {{{"tlh", ""}}, "English"},
        {{}, "English"},
    };
    for (const Case& test : cases) {
        // The last case has no locales, so the failure text must not call front() on it.
        EXPECT_EQ(LocaleService::FirstSupported(Engine::SystemLanguage::NamesOf(test.System)), test.Language)
            << test.System.size() << " locales, the first " << (test.System.empty() ? "" : test.System.front().Language);
    }
}

TEST_F(LocaleServiceTest, TheLanguageOfTheSystemIsLoadedAndEnglishBeneathIt) {
    WriteUsual();
    // Switzerland has no entry of its own; the language part alone leads to German.
    const LocaleService locale = Start(LocaleService::FirstSupported(Engine::SystemLanguage::NamesOf({{"de", "CH"}})));
    EXPECT_EQ(locale.CurrentLanguage(), "German");
    EXPECT_EQ(locale.CurrentCode(), "DE");
    EXPECT_EQ(locale.GetString("play"), "SPIELEN");
    EXPECT_EQ(locale.GetString("only_english"), "Only here");
    // Two log lines for one start: one for the English table used as the fallback, one for the
    // language asked for.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Default Language changed: English"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Language changed: German, result: German"));
}

TEST_F(LocaleServiceTest, AnUnknownLanguageOrAMissingTableGivesEnglish) {
    WriteUsual();
    LocaleService locale = Start("Klingon");
    EXPECT_EQ(locale.CurrentLanguage(), "English");
    EXPECT_EQ(locale.GetString("play"), "PLAY");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Language changed: Klingon, result: English"));

    // Korean is supported but has no table here.
    const auto [name, code] = locale.SetLanguage("Korean");
    // The returned pair names the language in use after the call, not the one requested.
    EXPECT_EQ(name, "English");
    EXPECT_EQ(code, "EN");
    EXPECT_EQ(locale.GetString("home"), "HOME");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Localization/text_KO"));

    // The Latin American table is reached by its name, with an underscore in its code.
    EXPECT_EQ(locale.SetLanguage("Spanish(LATAM)").second, "ES_LA");
    EXPECT_EQ(locale.GetString("play"), "JUGAR YA");
}

TEST_F(LocaleServiceTest, BlankAndNullTextsShowEnglishOrABlank) {
    Write("EN", R"([{"id": "no_text", "text": "English A"}, {"id": "null_text", "text": "English B"},
                    {"id": "spaces", "text": "English C"}, {"id": "number", "text": "English D"}])");
    // Four ways to have an id but no usable text: no text field, null, only whitespace, and a
    // number. Each is treated as untranslated and falls through to English.
    Write("FR", R"([{"id": "no_text"}, {"id": "null_text", "text": null}, {"id": "spaces", "text": " \t\n"},
                    {"id": "number", "text": 12}, {"id": "french_only"}])");
    const LocaleService locale = Start("French");
    EXPECT_EQ(locale.GetString("no_text"), "English A");
    EXPECT_EQ(locale.GetString("null_text"), "English B");
    EXPECT_EQ(locale.GetString("spaces"), "English C");
    EXPECT_EQ(locale.GetString("number"), "English D");
    EXPECT_EQ(locale.GetString("french_only"), " ") << "a blank, never the id, for an entry English lacks";
    // An id that is present without a text is not a missing id, so even french_only, which has no
    // text anywhere, logs no warning.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0U);
}

TEST_F(LocaleServiceTest, AnIdTheLanguageLeavesOutShowsEnglishAndOneMissingEverywhereShowsAnErrorMarkerLoggedOnce) {
    WriteUsual();
    const LocaleService locale = Start("German");
    EXPECT_EQ(locale.GetString("only_english"), "Only here") << "English, not an error marker";
    EXPECT_EQ(locale.GetString("nowhere"), "[Error=nowhere]");
    EXPECT_EQ(locale.GetString("nowhere"), "[Error=nowhere]");
    EXPECT_EQ(locale.GetString("nor_here"), "[Error=nor_here]");
    // Three failed lookups of two distinct ids: nowhere twice and nor_here once make two warnings.
    // The fallback for only_english adds none.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2U) << "one line per missing id";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "nowhere"));
}

TEST_F(LocaleServiceTest, ALanguageChangeReplacesEveryTextAndTellsItsListeners) {
    WriteUsual();
    LocaleService locale = Start("Japanese");
    EXPECT_EQ(locale.GetString("only_japanese"), "日本語だけ");
    int changes = 0;
    bool isCalledBack = false;
    // Subscribed after Start, so the first load is not counted. The check inside the handler shows
    // that the new texts are in place before listeners are told.
    Engine::Subscription listening = locale.OnLanguageChanged.Subscribe([&] {
        ++changes;
        EXPECT_EQ(locale.GetString("play"), "SPIELEN") << "listeners read the new language";
    });
    locale.SetLanguage("German", [&] { isCalledBack = true; });
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(isCalledBack);
    EXPECT_EQ(locale.GetString("only_japanese"), "[Error=only_japanese]") << "nothing of the language before stays";
}

TEST_F(LocaleServiceTest, BrokenTablesAreReportedOnceAndTheGameSpeaksEnglish) {
    struct Case {
        const char* Table;
        const char* Logged;
    };
    // The last case parses as an array, but none of its entries has a string id, so nothing usable
    // remains and it is reported like the empty array.
    const Case cases[] = {
        {"not json at all", "not a JSON array"},
        {R"({"id": "play", "text": "SPIELEN"})", "not a JSON array"},
        {R"([{"id": "play", "text": "SPI)", "not a JSON array"},
        {"[]", "holds no texts"},
        {"", "not a JSON array"},
        {R"([1, "two", {"text": "no id"}, {"id": 5, "text": "number id"}])", "holds no texts"},
    };
    for (const Case& test : cases) {
        // Clearing per case is what makes the count of exactly one error below hold. WriteUsual
        // restores all tables first, then the broken German one overwrites its own.
        log.Clear();
        WriteUsual();
        Write("DE", test.Table);
        const LocaleService locale = Start("German");
        EXPECT_EQ(locale.CurrentLanguage(), "English") << test.Table;
        EXPECT_EQ(locale.GetString("play"), "PLAY") << test.Table;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, test.Logged)) << test.Table;
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1U) << test.Table;
    }

    // Entries without an id are skipped with one line; the rest of the table is used.
    log.Clear();
    // A null id counts as no id, so the first and third entries are the two skipped ones.
    Write("DE", R"([{"text": "no id"}, {"id": "play", "text": "SPIELEN"}, {"id": null}])");
    const LocaleService locale = Start("German");
    EXPECT_EQ(locale.GetString("play"), "SPIELEN");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "2 entries without a text id skipped"));
}

TEST_F(LocaleServiceTest, WithoutAnyTableEveryIdShowsItsErrorMarker) {
    const LocaleService locale = Start("German");
    // English is reported as the current language even when its own table is absent too.
    EXPECT_EQ(locale.CurrentLanguage(), "English");
    EXPECT_EQ(locale.GetString("play"), "[Error=play]");
}

}  // namespace
