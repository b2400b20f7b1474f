/*
 * Checks how a language leads to a font family, and how the registry opens, keeps and gives up the
 * fonts that text layout asks for. A face is read on first need, its fonts are kept by pixel size
 * up to a bound, and a face found missing is remembered until Reopen. Several tests build their
 * own registry over a temporary folder holding only some font files, then follow the outcome
 * through the faces of the laid-out pieces and the captured log. Steps within a test depend on
 * their order, because loaded faces and open fonts accumulate.
 */
#include "engine/core/LogCapture.h"
#include "engine/text/FontFace.h"
#include "engine/text/FontRegistry.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "tests/engine/text/TextFixture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

namespace {

using Engine::FontFace;

// One language code with the two faces expected for it.
struct LanguageCase {
    const char* Code;
    FontFace Regular;
    FontFace Bold;
};

// Adds nothing of its own; it gives the parameterised suite its name and parameter type.
class FontFamilyChoice : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(FontFamilyChoice, PicksTheFaceOfTheLanguage) {
    const Engine::FontFamily family = Engine::FontFamilyForLanguage(GetParam().Code);
    EXPECT_EQ(family.Regular, GetParam().Regular);
    EXPECT_EQ(family.Bold, GetParam().Bold);
}

// Upper and lower case, and both - and _ as separators, have to lead to the same face. For Chinese
// the script outranks the region: zh-Hant-CN is Traditional although zh-CN is Simplified, and
// plain zh is Simplified. A code must match as a whole part, so kok does not count as ko, and the
// empty code gets the DejaVu family.
INSTANTIATE_TEST_SUITE_P(Codes, FontFamilyChoice,
                         ::testing::Values(
                             // The game's own language codes.
                             LanguageCase{"EN", FontFace::DejaVuSans, FontFace::DejaVuSansBold},
                             LanguageCase{"RU", FontFace::DejaVuSans, FontFace::DejaVuSansBold},
                             LanguageCase{"ES_LA", FontFace::DejaVuSans, FontFace::DejaVuSansBold},
                             LanguageCase{"PT-BR", FontFace::DejaVuSans, FontFace::DejaVuSansBold},
                             LanguageCase{"JA", FontFace::NotoSansJP, FontFace::NotoSansJPBold},
                             LanguageCase{"KO", FontFace::NotoSansKR, FontFace::NotoSansKRBold},
                             LanguageCase{"ZH-S", FontFace::NotoSansSC, FontFace::NotoSansSCBold},
                             LanguageCase{"ZH-T", FontFace::NotoSansTC, FontFace::NotoSansTCBold},
                             // Language tags as systems report them.
                             LanguageCase{"ja", FontFace::NotoSansJP, FontFace::NotoSansJPBold},
                             LanguageCase{"ja_JP", FontFace::NotoSansJP, FontFace::NotoSansJPBold},
                             LanguageCase{"ko-KR", FontFace::NotoSansKR, FontFace::NotoSansKRBold},
                             LanguageCase{"zh", FontFace::NotoSansSC, FontFace::NotoSansSCBold},
                             LanguageCase{"zh-Hans", FontFace::NotoSansSC, FontFace::NotoSansSCBold},
                             LanguageCase{"zh-CN", FontFace::NotoSansSC, FontFace::NotoSansSCBold},
                             LanguageCase{"zh-Hant", FontFace::NotoSansTC, FontFace::NotoSansTCBold},
                             LanguageCase{"zh_TW", FontFace::NotoSansTC, FontFace::NotoSansTCBold},
                             LanguageCase{"zh-HK", FontFace::NotoSansTC, FontFace::NotoSansTCBold},
                             LanguageCase{"zh-Hant-CN", FontFace::NotoSansTC, FontFace::NotoSansTCBold},
                             // Look-alikes are not matched by prefix.
                             LanguageCase{"jav", FontFace::DejaVuSans, FontFace::DejaVuSansBold},
                             LanguageCase{"kok", FontFace::DejaVuSans, FontFace::DejaVuSansBold},
                             LanguageCase{"", FontFace::DejaVuSans, FontFace::DejaVuSansBold}));

// The fixture supplies Fonts, the registry under test, and Folder, where the font files lie.
class FontRegistryTests : public TextTests::TextFixture {};

TEST_F(FontRegistryTests, EveryShippedFaceOpensAndDrawsItsScript) {
    struct Sample {
        FontFace Face;
        char32_t Code;
    };
    for (const Sample sample :
         {Sample{FontFace::DejaVuSans, U'Ж'}, Sample{FontFace::DejaVuSansBold, U'Ω'}, Sample{FontFace::NotoSansJP, U'テ'},
          Sample{FontFace::NotoSansJPBold, U'テ'}, Sample{FontFace::NotoSansKR, U'\u300C'}, Sample{FontFace::NotoSansKRBold, U'\u300C'},
          Sample{FontFace::NotoSansSC, U'\u3002'}, Sample{FontFace::NotoSansSCBold, U'\u3002'}, Sample{FontFace::NotoSansTC, U'\uFF01'},
          Sample{FontFace::NotoSansTCBold, U'\uFF01'}}) {
        EXPECT_NE(Fonts.Font(sample.Face, 20), nullptr) << Engine::FontFileName(sample.Face);
        EXPECT_TRUE(Fonts.HasGlyph(sample.Face, sample.Code)) << Engine::FontFileName(sample.Face);
        EXPECT_TRUE(Fonts.HasGlyph(sample.Face, U'\u2026')) << "ellipsis in " << Engine::FontFileName(sample.Face);
    }
    // The character that stands in for undrawable input must itself have a glyph in the default
    // face.
    EXPECT_TRUE(Fonts.HasGlyph(FontFace::DejaVuSans, Engine::ReplacementCharacter));
}

TEST_F(FontRegistryTests, ReadsEachFaceOnlyWhenATextNeedsIt) {
    Engine::TextStyle style;
    style.Language = "EN";
    (void)Engine::LayOutText(Fonts, "Play", style, {200, 50});
    EXPECT_TRUE(Fonts.IsFaceLoaded(FontFace::DejaVuSans));
    // Has to be checked before the text with the bold tag is laid out, since that one loads the
    // bold face.
    EXPECT_FALSE(Fonts.IsFaceLoaded(FontFace::DejaVuSansBold));
    (void)Engine::LayOutText(Fonts, "Play <b>now</b>", style, {200, 50});
    EXPECT_TRUE(Fonts.IsFaceLoaded(FontFace::DejaVuSansBold));
    for (const FontFace face : Engine::AllFontFaces) {
        if (Engine::IsCjkFace(face)) {
            EXPECT_FALSE(Fonts.IsFaceLoaded(face)) << Engine::FontFileName(face);
        }
    }

    // Korean texts are set in the Korean face even where they quote Latin.
    style.Language = "KO";
    (void)Engine::LayOutText(Fonts, "Play 2048", style, {200, 50});
    EXPECT_TRUE(Fonts.IsFaceLoaded(FontFace::NotoSansKR));
    EXPECT_FALSE(Fonts.IsFaceLoaded(FontFace::NotoSansJP));
    EXPECT_FALSE(Fonts.IsFaceLoaded(FontFace::NotoSansSC));
}

TEST_F(FontRegistryTests, KeepsOneFontPerFaceAndSizeAndClosesTheOldest) {
    // Asking for fewer open fonts than faces still keeps one per face.
    Engine::FontRegistry fonts(Folder, 3);
    // Equal pointers in the next checks mean that the open font was reused; a different face or
    // size must give another one.
    TTF_Font* first = fonts.Font(FontFace::DejaVuSans, 20);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(fonts.Font(FontFace::DejaVuSans, 20), first);
    EXPECT_NE(fonts.Font(FontFace::DejaVuSansBold, 20), first);
    TTF_Font* large = fonts.Font(FontFace::DejaVuSans, 40);
    ASSERT_NE(large, nullptr);
    // The pointer from the first request is still valid here because three fonts are within the
    // bound. After the loop below it may belong to a closed font and must not be used.
    EXPECT_GT(TTF_FontHeight(large), TTF_FontHeight(first));
    EXPECT_EQ(fonts.OpenFontCount(), 3U);
    // Sizes 10 to 29 of this face, with its size 40 and the bold 20, make 22 different fonts, more
    // than the registry keeps open.
    for (int size = 10; size < 30; ++size) {
        ASSERT_NE(fonts.Font(FontFace::DejaVuSans, size), nullptr);
    }
    // The 3 passed to the constructor was raised to this minimum, and the count stays there
    // however many sizes are requested.
    EXPECT_EQ(fonts.OpenFontCount(), Engine::FontRegistry::MinOpenFonts);
    // Sizes outside the range are clamped, not refused.
    EXPECT_EQ(fonts.Font(FontFace::DejaVuSans, 0), fonts.Font(FontFace::DejaVuSans, Engine::FontRegistry::MinPixelSize));
    // 1 << 20 asks for 1048576 pixels. Equal pointers show that the size is clamped before the
    // lookup, so both requests find the same open font.
    EXPECT_EQ(fonts.Font(FontFace::DejaVuSans, 1 << 20), fonts.Font(FontFace::DejaVuSans, Engine::FontRegistry::MaxPixelSize));
}

TEST(FontRegistryFolder, EnvironmentOverridesTheBuildFolder) {
    const char* previous = std::getenv("TESSERA_FONTS_DIR");
    // A copy is needed, as the pointer from getenv may not survive the setenv below.
    const std::string saved = previous != nullptr ? previous : "";
    Tessera::Tests::TempFolder elsewhere;
    // The folder is empty, so the override is taken as given, without looking for fonts in it.
    ASSERT_EQ(setenv("TESSERA_FONTS_DIR", elsewhere.Path().c_str(), 1), 0);
    EXPECT_EQ(Engine::FontRegistry::DefaultFolder(), elsewhere.Path());
    ASSERT_EQ(unsetenv("TESSERA_FONTS_DIR"), 0);
    EXPECT_NE(Engine::FontRegistry::DefaultFolder(), elsewhere.Path());
    // If the variable was not set before, the unsetenv above has already restored that state.
    if (previous != nullptr) {
        setenv("TESSERA_FONTS_DIR", saved.c_str(), 1);
    }
}

TEST_F(FontRegistryTests, MissingFontsAreReportedOnceAndTextStillLaysOut) {
    Tessera::Tests::TempFolder empty;
    Engine::LogCapture log;
    Engine::FontRegistry fonts(empty.Path());
    EXPECT_EQ(fonts.Font(FontFace::DejaVuSans, 20), nullptr);
    EXPECT_EQ(fonts.Font(FontFace::DejaVuSans, 24), nullptr);
    // Two sizes were requested but one error is logged: absence is remembered for the face, not
    // for each size.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1U);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Text font missing: "));

    Engine::TextRenderer renderer(fonts);
    // With no font at all, the result has no lines and does not fit, but the surface still has the
    // requested width and stays blank, so a caller need not handle a missing image.
    const Engine::RenderedText rendered = renderer.Render("Hello", Engine::TextStyle{}, {120, 40});
    EXPECT_TRUE(rendered.Layout.Lines.empty());
    EXPECT_FALSE(rendered.Layout.Fits);
    ASSERT_TRUE(rendered.Surface);
    EXPECT_EQ(rendered.Surface->w, 120);
    EXPECT_TRUE(TextTests::InkIn(*rendered.Surface).IsEmpty());
}

TEST_F(FontRegistryTests, AMissingAsianFaceFallsBackToDejaVu) {
    Tessera::Tests::TempFolder partial;
    std::filesystem::copy_file(Folder / "DejaVuSans.ttf", partial.Path() / "DejaVuSans.ttf");
    // Both DejaVu faces are present, so the only missing file this Japanese text runs into is the
    // Japanese one.
    std::filesystem::copy_file(Folder / "DejaVuSans-Bold.ttf", partial.Path() / "DejaVuSans-Bold.ttf");
    Engine::LogCapture log;
    Engine::FontRegistry fonts(partial.Path());
    Engine::TextStyle style;
    style.Language = "JA";
    const Engine::TextLayout layout = Engine::LayOutText(fonts, "Score 10", style, {200, 40});
    ASSERT_EQ(layout.Lines.size(), 1U);
    EXPECT_EQ(layout.LineText(0), "Score 10");
    // Each piece carries the face it was really set in, which shows the fallback even though the
    // style still asks for Japanese.
    for (const Engine::TextPiece& piece : layout.Pieces) {
        EXPECT_EQ(piece.Face, FontFace::DejaVuSans);
    }
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "NotoSansCJK-JP-Regular.otf"));
}

// The web page starts with the Latin faces and fetches the Asian ones of the language in effect:
// a face whose file arrives after it was found missing is read once the registry reopens.
TEST_F(FontRegistryTests, AFaceThatArrivesLaterOpensAfterReopen) {
    Tessera::Tests::TempFolder partial;
    std::filesystem::copy_file(Folder / "DejaVuSans.ttf", partial.Path() / "DejaVuSans.ttf");
    Engine::LogCapture log;
    Engine::FontRegistry fonts(partial.Path());
    Engine::TextStyle style;
    style.Language = "JA";
    const std::string text = "\u30b9\u30b3\u30a2";  // スコア
    // Lays the text out anew at each call and returns the distinct faces used, so the same
    // question can be put before and after the file arrives.
    const auto facesOf = [&fonts, &style, &text]() {
        std::set<FontFace> faces;
        for (const Engine::TextPiece& piece : Engine::LayOutText(fonts, text, style, {400, 80}).Pieces) {
            faces.insert(piece.Face);
        }
        return faces;
    };
    EXPECT_EQ(facesOf(), std::set<FontFace>{FontFace::DejaVuSans});
    // One warning for each of the three characters. Laying out the same text again adds none, as
    // the unchanged count further down shows.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 3U);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "No font draws U+30B9"));

    std::filesystem::copy_file(Folder / "NotoSansCJK-JP-Regular.otf", partial.Path() / "NotoSansCJK-JP-Regular.otf");
    EXPECT_EQ(facesOf(), std::set<FontFace>{FontFace::DejaVuSans}) << "a missing face is not looked for at every text";
    // Reopen drops the memory that the face was missing; until then the newly copied file goes
    // unnoticed.
    fonts.Reopen();
    EXPECT_EQ(facesOf(), std::set<FontFace>{FontFace::NotoSansJP});
    EXPECT_TRUE(fonts.IsFaceLoaded(FontFace::NotoSansJP));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 3U) << "every glyph is drawn now";

    // Reopened while fonts of it are open: they are closed, and the face is read again.
    ASSERT_NE(fonts.Font(FontFace::NotoSansJP, 20), nullptr);
    fonts.Reopen();
    // Font pointers obtained before Reopen are no longer usable and have to be requested again.
    EXPECT_EQ(fonts.OpenFontCount(), 0U);
    EXPECT_FALSE(fonts.IsFaceLoaded(FontFace::NotoSansJP));
    // Reopen does not load anything itself: this request reads the face again.
    EXPECT_NE(fonts.Font(FontFace::NotoSansJP, 20), nullptr);
}

}  // namespace
