/*
 * Checks how marked-up text becomes a list of runs, each with its text, a bold flag and an
 * optional colour, and how colours and UTF-8 are read on their own. Most of the work is in one
 * table that pairs an input with the exact runs expected, and the tests after it cover plain text,
 * deep nesting, colour values and encoding. PrintTo sits in the Engine namespace because gtest
 * finds it by the namespace of its argument; moved elsewhere, failures would lose the readable
 * form.
 */
#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Engine {

// Readable failures: runs print as text, bold flag and colour.
void PrintTo(const RichTextRun& run, std::ostream* out) {
    *out << "{\"" << EncodeUtf8(run.Text) << "\"" << (run.IsBold ? " bold" : "");
    // A run without a colour prints none, which keeps it distinct from a run explicitly set to
    // some colour.
    if (run.TextColor) {
        *out << " rgba(" << run.TextColor->R << "," << run.TextColor->G << "," << run.TextColor->B << "," << run.TextColor->A << ")";
    }
    *out << "}";
}

}  // namespace Engine

namespace {

using Engine::Color;
using Engine::RichTextRun;

// The expected values for both spellings of a colour: the name "red" and the code "#FF0000" must
// each give Red.
const Color Red = Color::FromRgba8(255, 0, 0);
const Color Blue = Color::FromRgba8(0, 0, 255);
const Color Yellow = Color::FromRgba8(255, 255, 0);

// No colour here means that no colour tag is in force, which is not the same as any particular
// colour.
RichTextRun Plain(std::u32string text) {
    return {std::move(text), false, std::nullopt};
}
RichTextRun Bold(std::u32string text) {
    return {std::move(text), true, std::nullopt};
}
RichTextRun Colored(std::u32string text, Color color, bool isBold = false) {
    return {std::move(text), isBold, color};
}

// Name becomes part of the gtest test name, so it must be unique in the table and hold only
// letters and digits.
struct ParseCase {
    const char* Name;
    std::string Input;
    std::vector<RichTextRun> Expected;
};

class RichTextParse : public ::testing::TestWithParam<ParseCase> {};

// The whole list is compared, so neighbouring text of the same style must arrive as one run, and
// empty runs must not appear.
TEST_P(RichTextParse, ReadsTheMarkup) {
    EXPECT_EQ(Engine::ParseRichText(GetParam().Input), GetParam().Expected);
}

// Markup that cannot be honoured stays visible: in "<color>x</color>" the opening tag has no
// value, so the closing tag has nothing to end and is text as well. In the control case the tab
// turns into a space, while the carriage return, \x01 and \x7F vanish. Malformed UTF-8 gives one
// U+FFFD per broken sequence, so the three bytes ED A0 80 yield one. Some literals are split
// because a hex escape would otherwise take in a following letter such as 'b' or 'd'.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextParse,
    ::testing::Values(ParseCase{"PlainText", "Score 120", {Plain(U"Score 120")}}, ParseCase{"Empty", "", {}},
                      ParseCase{"BoldInside", "a<b>b</b>c", {Plain(U"a"), Bold(U"b"), Plain(U"c")}},
                      ParseCase{"HexColor", "<color=#FF0000>red</color> rest", {Colored(U"red", Red), Plain(U" rest")}},
                      ParseCase{"HexColorWithAlpha", "<color=#0000FF80>x</color>", {Colored(U"x", Color::FromRgba8(0, 0, 255, 0x80))}},
                      ParseCase{"ShortHex", "<color=#00f>x</color>", {Colored(U"x", Blue)}},
                      ParseCase{"NamedColor", "<color=yellow>LocaleService Run</color>", {Colored(U"LocaleService Run", Yellow)}},
                      ParseCase{"CaseIgnored", "<COLOR=Red>x</Color><B>y</B>", {Colored(U"x", Red), Bold(U"y")}},
                      ParseCase{"QuotedValue", "<color=\"#0000ff\">x</color>", {Colored(U"x", Blue)}},
                      ParseCase{"NestedColors",
                                "<color=red>r<color=blue>b</color>r</color>n",
                                {Colored(U"r", Red), Colored(U"b", Blue), Colored(U"r", Red), Plain(U"n")}},
                      ParseCase{"BoldAroundColor", "<b><color=red>x</color>y</b>", {Colored(U"x", Red, true), Bold(U"y")}},
                      // Closing tags end the innermost tag of their own kind, whatever the order.
                      ParseCase{
                          "CrossedTags", "<b><color=red>x</b>y</color>z", {Colored(U"x", Red, true), Colored(U"y", Red), Plain(U"z")}},
                      ParseCase{"UnclosedTagsRunToTheEnd", "<b>x<color=red>y", {Bold(U"x"), Colored(U"y", Red, true)}},
                      ParseCase{"UnknownTagIsText", "<i>x</i>", {Plain(U"<i>x</i>")}},
                      ParseCase{"BadColorIsText", "<color=#GG0000>x</color>", {Plain(U"<color=#GG0000>x</color>")}},
                      ParseCase{"UnknownColorNameIsText", "<color=blurple>x", {Plain(U"<color=blurple>x")}},
                      ParseCase{"ColorWithoutValueIsText", "<color>x</color>", {Plain(U"<color>x</color>")}},
                      ParseCase{"StrayClosingTagIsText", "x</b></color>", {Plain(U"x</b></color>")}},
                      ParseCase{"UnterminatedTagIsText", "a<b", {Plain(U"a<b")}},
                      ParseCase{"ComparisonIsText", "1 < 2 and 3 > 2", {Plain(U"1 < 2 and 3 > 2")}},
                      ParseCase{"SpacedNameIsText", "a < b > c", {Plain(U"a < b > c")}},
                      ParseCase{"AngleBeforeTag", "<<b>x</b>", {Plain(U"<"), Bold(U"x")}},
                      ParseCase{"LineBreaks", "one\ntwo<br>three<br/>four\\nfive", {Plain(U"one\ntwo\nthree\nfour\nfive")}},
                      ParseCase{"BreakKeepsStyle", "<b>a<br>b</b>", {Bold(U"a\nb")}},
                      ParseCase{"ControlsCleaned",
                                "a\tb\r\nc\x01"
                                "d\x7F",
                                {Plain(U"a b\ncd")}},
                      ParseCase{"InvalidUtf8Replaced",
                                "a\xFF"
                                "b\xC0\xAF"
                                "c\xED\xA0\x80"
                                "d\xE3\x81",
                                {Plain(U"a\uFFFDb\uFFFDc\uFFFDd\uFFFD")}},
                      ParseCase{"ValidUtf8Kept", "日本語 Ёж 😀", {Plain(U"日本語 Ёж 😀")}}),
    [](const ::testing::TestParamInfo<ParseCase>& testCase) { return std::string(testCase.param.Name); });

// The two characters backslash and n also stay as they are, although the rich parser turns them
// into a line break.
TEST(RichText, PlainTextShowsTagsAsWritten) {
    EXPECT_EQ(Engine::ParsePlainText("<b>x</b><br>\\n"), std::vector<RichTextRun>{Plain(U"<b>x</b><br>\\n")});
}

// The closing tags mirror the opening ones, 20 000 of each. The x must be bold and red and the y
// plain, so every level has to be counted down again even if a parser were to limit what it
// stores; a lost level would leave y styled or show a tag.
TEST(RichText, DeepNestingStaysBalancedWithoutShowingTags) {
    std::string text;
    for (int i = 0; i < 10000; ++i) {
        text += "<color=red><b>";
    }
    text += "x";
    for (int i = 0; i < 10000; ++i) {
        text += "</b></color>";
    }
    text += "y";
    EXPECT_EQ(Engine::ParseRichText(text), (std::vector<RichTextRun>{Colored(U"x", Red, true), Plain(U"y")}));
}

TEST(RichText, ColorValues) {
    EXPECT_EQ(Engine::ParseTextColor("#336699"), Color::FromRgba8(0x33, 0x66, 0x99));
    EXPECT_EQ(Engine::ParseTextColor("#33669900"), Color::FromRgba8(0x33, 0x66, 0x99, 0));
    // Short forms double each digit, so 'a' becomes 0xAA, and a fourth digit gives the alpha.
    EXPECT_EQ(Engine::ParseTextColor("#abcd"), Color::FromRgba8(0xAA, 0xBB, 0xCC, 0xDD));
    EXPECT_EQ(Engine::ParseTextColor("White"), Color::White());
    // The rejected values cover no digits, lengths of 5 and 7, a letter that is not hex, a name
    // with an extra character, an unclosed quote and text after a complete code.
    for (const char* bad : {"", "#", "#12345", "#1234567", "#12345G", "red2", "'red", "#FF0000 00"}) {
        EXPECT_EQ(Engine::ParseTextColor(bad), std::nullopt) << bad;
    }
}

TEST(Utf8, RoundTripsEveryPlane) {
    // The characters take 1, 2, 2, 3 and 4 bytes in UTF-8, so each encoded length is covered.
    const std::u32string text = U"A\u00E9\u0416\u65E5\U0001F600";
    EXPECT_EQ(Engine::DecodeUtf8(Engine::EncodeUtf8(text)), text);
    std::string out;
    // A surrogate and the first value past U+10FFFF cannot be encoded. Each is written as the
    // three bytes of U+FFFD, EF BF BD.
    Engine::AppendUtf8(out, 0xD800);
    Engine::AppendUtf8(out, 0x110000);
    EXPECT_EQ(out, "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
