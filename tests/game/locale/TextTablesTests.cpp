/*
 * Reads the JSON tables straight from the assets folder, without the service's fallbacks, so that
 * a gap shows up instead of being covered by English. Both tests get their texts as maps from id
 * to text; one compares each map with the English one, the other looks up each character in the
 * regular and bold face of the language. Most checks carry on after a failure, so one run lists
 * the problems of all languages.
 */
#include "engine/assets/Resources.h"
#include "engine/text/FontFace.h"
#include "engine/text/FontRegistry.h"
#include "engine/text/Utf8.h"
#include "game/locale/LocaleService.h"
#include "tests/support/AssetsFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <set>
#include <string>

// The shipped text tables, as a translator hands them in: complete, with the
// same value slots as English, and drawable in the face of their language.

namespace {

using Tessera::Locale::LocaleService;
using Table = std::map<std::string, std::string>;

// A missing file or broken JSON fails the test and gives an empty table, so the caller can go on.
// Parsing runs without exceptions and yields a value that is no array. An id or text that is not a
// string still makes value() throw. Of two entries with the same id the later one stays.
Table ShippedTable(std::string_view code) {
    const Engine::Resources resources(Tessera::Tests::AssetsFolder());
    const auto file = resources.Find(fmt::format("{}{}", LocaleService::AssetPrefix, code), {".json"});
    EXPECT_TRUE(file) << code;
    Table table;
    if (!file) {
        return table;
    }
    std::ifstream stream(*file, std::ios::binary);
    const auto parsed = nlohmann::json::parse(stream, nullptr, false);
    EXPECT_TRUE(parsed.is_array()) << code;
    for (const auto& entry : parsed.is_array() ? parsed : nlohmann::json::array()) {
        const std::string id = entry.value("id", "");
        EXPECT_FALSE(table.contains(id)) << code << " names " << id << " twice";
        table[id] = entry.value("text", "");
    }
    return table;
}

// The "{0}", "{1}", ... a text takes its values in.
std::set<std::string> Slots(const std::string& text) {
    std::set<std::string> found;
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        // Accepts digits only, and at least one. In "Level {12}" the braces are at 6 and 9, and
        // the first non-digit from 7 on is at 9, the closing brace itself. "{}" and "{name}" are
        // passed over. As the result is a set, a translation may reorder or repeat its slots.
        if (close != std::string::npos && close > open + 1 && text.find_first_not_of("0123456789", open + 1) == close) {
            found.insert(text.substr(open, close - open + 1));
        }
    }
    return found;
}

TEST(ShippedTextTables, EveryLanguageSaysEveryTextOfEnglishWithItsValueSlots) {
    const Table english = ShippedTable("EN");
    // With an empty English table the loops below would have nothing to compare.
    ASSERT_FALSE(english.empty());
    for (const auto& language : LocaleService::SupportedLanguages) {
        const Table table = ShippedTable(language.Code);
        for (const auto& [id, text] : english) {
            const auto found = table.find(id);
            if (found == table.end()) {
                ADD_FAILURE() << language.Code << " lacks " << id;
                continue;
            }
            // Position 0 means the text starts with a visible character; an empty or blank text
            // gives npos, a leading blank a higher position.
            EXPECT_EQ(found->second.find_first_not_of(" \t\n"), 0U) << language.Code << " " << id << ": blank or led by a blank";
            EXPECT_EQ(Slots(found->second), Slots(text)) << language.Code << " " << id;
        }
        // The other direction: finds ids left behind after English dropped or renamed them.
        for (const auto& [id, text] : table) {
            EXPECT_TRUE(english.contains(id)) << language.Code << " has " << id << ", which English does not";
        }
    }
}

TEST(ShippedTextTables, TheFaceOfEachLanguageDrawsEveryCharacterOfItsTexts) {
    Engine::FontRegistry fonts(Engine::FontRegistry::DefaultFolder());
    int walked = 0;
    for (const auto& language : LocaleService::SupportedLanguages) {
        const Engine::FontFamily family = Engine::FontFamilyForLanguage(language.Code);
        Table table = ShippedTable(language.Code);
        // The language choice writes each name in its own language.
        table["(its own name)"] = std::string(language.NativeName);
        // Counts per face, so a character absent from both regular and bold adds two. Only the
        // first five are spelled out, but all are counted.
        int missing = 0;
        for (const auto& [id, text] : table) {
            for (const char32_t code : Engine::DecodeUtf8(text)) {
                if (code < 0x20) {
                    continue;  // line breaks are layout, not glyphs
                }
                ++walked;
                for (const Engine::FontFace face : {family.Regular, family.Bold}) {
                    if (!fonts.HasGlyph(face, code) && ++missing <= 5) {
                        ADD_FAILURE() << fmt::format("{} {}: U+{:04X} is not in {}", language.Code, id, static_cast<std::uint32_t>(code),
                                                     Engine::FontFileName(face));
                    }
                }
            }
        }
        EXPECT_EQ(missing, 0) << language.Code;
    }
    // Guards against passing with little or nothing examined. Each character counts once here, not
    // once per face.
    EXPECT_GT(walked, 12 * 1000) << "every table was read";
}

}  // namespace
