/*
 * Lays out and renders short texts at known pixel sizes and checks the results against widths and
 * heights measured from the same fonts, so no expected pixel width is written down. Layout tests
 * call Engine::LayOutText and compare lines, widths and flags; the tests that need pixels call
 * Renderer.Render, which returns the layout together with its surface. Fonts, Renderer and WidthOf
 * come from the shared fixture. Parameterised suites cover wrapping, alignment and auto-sizing,
 * and single tests cover cutting, spacing, empty, oversized and nonsensical input. A side of 0 in
 * a box sets no limit in that direction.
 */
#include "engine/core/LogCapture.h"
#include "engine/text/TextLayout.h"
#include "tests/engine/text/TextFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using Engine::FontFace;
using Engine::HorizontalAlignment;
using Engine::TextBox;
using Engine::TextLayout;
using Engine::TextStyle;
using Engine::VerticalAlignment;

// Measuring and laying out must use the same size, or the widths taken from WidthOf would not
// match the lines they are compared with.
constexpr int Size = 20;

// Copies every line's text into a vector, so that one comparison checks the number, order and
// content of the lines and a failure prints them all.
std::vector<std::string> LinesOf(const TextLayout& layout) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < layout.Lines.size(); ++i) {
        lines.push_back(layout.LineText(i));
    }
    return lines;
}

// Sets only the size and the language. The tests lean on the defaults for the rest: lines wrap,
// and text that does not fit ends in an ellipsis, unless a test changes the style.
TextStyle StyleAt(int size, std::string language = "EN") {
    TextStyle style;
    style.FontSize = size;
    style.Language = std::move(language);
    return style;
}

// One row of the wrapping table. Box widths are given as texts to measure rather than as pixels,
// so the rows hold whatever the font's metrics are.
struct WrapCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // characters that GoogleTest accepts in names.
    const char* Name;
    std::string Language;
    std::string Text;
    // The box is as wide as the widest of these texts in the language's face, plus Extra pixels.
    std::vector<std::string> WidthOf;
    // May be negative: -1 makes the box one pixel too narrow for the measured text, which forces
    // the break one word earlier.
    int Extra;
    std::vector<std::string> Expected;
};

class TextWrapping : public TextTests::TextFixture, public ::testing::WithParamInterface<WrapCase> {};

// Measures the box with the regular face of the case's language, wraps the text in it with no
// limit on height, then compares the lines.
TEST_P(TextWrapping, BreaksLinesWhereTheTextAllows) {
    const WrapCase& c = GetParam();
    const FontFace face = Engine::FontFamilyForLanguage(c.Language).Regular;
    int width = 0;
    for (const std::string& text : c.WidthOf) {
        width = std::max(width, WidthOf(text, face, Size));
    }
    // Added after the maximum is found, so it widens or narrows the final box and not one of the
    // measured texts.
    width += c.Extra;
    const TextLayout layout = Engine::LayOutText(Fonts, c.Text, StyleAt(Size, c.Language), {width, 0});
    EXPECT_EQ(LinesOf(layout), c.Expected);
    // With Extra at 0 the box is exactly as wide as its text, so a line that still counted the
    // space dropped at its break would be too wide here.
    for (const Engine::TextLine& line : layout.Lines) {
        EXPECT_LE(line.Width, width);
    }
}

// Some rows need their numbers explained. TagsTakeNoRoom measures plain text in the regular face,
// but "al" is drawn bold, so 24 extra pixels leave room for wider letters. KanaBreakAnywhere takes
// the wider of two three-character texts, so either fits on a line. In NoFullStopAtLineStart three
// characters fit, yet breaking after them would put the full stop first on the next line, so the
// third character moves down with it: two characters, then two.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextWrapping,
    ::testing::Values(
        WrapCase{"TwoWordsFit", "EN", "alpha beta gamma", {"alpha beta"}, 0, {"alpha beta", "gamma"}},
        WrapCase{"OnePixelLessBreaksEarlier", "EN", "alpha beta gamma", {"alpha beta"}, -1, {"alpha", "beta", "gamma"}},
        WrapCase{"AllFit", "EN", "alpha beta gamma", {"alpha beta gamma"}, 0, {"alpha beta gamma"}},
        WrapCase{"SpacesAtABreakAreDropped", "EN", "alpha    beta", {"alpha"}, 2, {"alpha", "beta"}},
        WrapCase{"InnerSpacesKept", "EN", "a  b", {"a  b"}, 0, {"a  b"}},
        WrapCase{"LeadingSpacesKept", "EN", "  lead", {"  lead"}, 0, {"  lead"}},
        WrapCase{"HardBreaks", "EN", "one\ntwo<br>three", {"three"}, 40, {"one", "two", "three"}},
        WrapCase{"EmptyLinesCount", "EN", "a\n\nb\n", {"a"}, 40, {"a", "", "b", ""}},
        WrapCase{"TagsTakeNoRoom", "EN", "<b>al</b><color=red>pha</color> beta", {"alpha beta"}, 24, {"alpha beta"}},
        WrapCase{"CyrillicWords", "RU", "Новая игра", {"Новая"}, 2, {"Новая", "игра"}},
        // Between kana a line may break anywhere, but a long-vowel mark or a full stop never starts a line.
        WrapCase{"KanaBreakAnywhere", "JA", "ゲームをはじめる", {"ゲーム", "をはじ"}, 0, {"ゲーム", "をはじ", "める"}},
        WrapCase{"NoFullStopAtLineStart", "JA", "テスト。", {"テスト"}, 0, {"テス", "ト。"}},
        WrapCase{"KoreanBreaksAtSpaces", "KO", "\uAC8C\uC784 \uC2DC\uC791", {"\uAC8C\uC784 \uC2DC"}, 0, {"\uAC8C\uC784", "\uC2DC\uC791"}}),
    [](const ::testing::TestParamInfo<WrapCase>& testCase) { return std::string(testCase.param.Name); });

class TextLayoutTests : public TextTests::TextFixture {};

// A word wider than the box is split between letters, while the words around it keep their own
// lines.
TEST_F(TextLayoutTests, BreaksAWordTooLongForALine) {
    const std::string word = "abcdefghijklmnopqrstuvwxyz";
    const int width = WidthOf("abcdefghij", FontFace::DejaVuSans, Size);
    const TextLayout layout = Engine::LayOutText(Fonts, "go " + word + " now", StyleAt(Size), {width, 0});
    const std::vector<std::string> lines = LinesOf(layout);
    // At least four lines: "go", two or more parts of the word, and "now". This must hold before
    // the indexing below.
    ASSERT_GE(lines.size(), 4U);
    EXPECT_EQ(lines.front(), "go");
    // The box was measured from these ten letters, so the first part takes exactly them; an
    // eleventh would pass the edge.
    EXPECT_EQ(lines[1], "abcdefghij");
    std::string joined;
    // Leaves out the first and last lines. Joining the rest must give back the word, which shows
    // that no letter is lost, doubled or replaced by a hyphen.
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        joined += lines[i];
    }
    EXPECT_EQ(joined, word);
    EXPECT_EQ(lines.back(), "now");
    for (const Engine::TextLine& line : layout.Lines) {
        EXPECT_LE(line.Width, width);
    }
    // The height is unlimited, so it is the broken word that makes the layout count as not
    // fitting. Auto-sizing relies on this to prefer a smaller size to a split word.
    EXPECT_FALSE(layout.Fits);
}

// Without wrapping only the hard break starts a new line. With Clip the line keeps its full text
// even though it is wider than 60 pixels, and IsTruncated reports the overflow.
TEST_F(TextLayoutTests, NoWrappingKeepsParagraphsWhole) {
    TextStyle style = StyleAt(Size);
    style.IsWrapping = false;
    style.Overflow = Engine::TextOverflow::Clip;
    const TextLayout layout = Engine::LayOutText(Fonts, "alpha beta gamma\ndelta", style, {60, 0});
    EXPECT_EQ(LinesOf(layout), (std::vector<std::string>{"alpha beta gamma", "delta"}));
    EXPECT_TRUE(layout.IsTruncated);
}

// An empty box takes its width from the longest line, "Level 12", and its height from the lines
// themselves.
TEST_F(TextLayoutTests, UnlimitedBoxTakesTheTextsSize) {
    const TextLayout layout = Engine::LayOutText(Fonts, "Level 12\nNext", StyleAt(Size), {});
    TTF_Font* font = Fonts.Font(FontFace::DejaVuSans, Size);
    EXPECT_EQ(layout.Width, WidthOf("Level 12", FontFace::DejaVuSans, Size));
    // The second line starts one line skip below the first and adds its own full height: n lines
    // take (n - 1) skips plus one font height.
    EXPECT_EQ(layout.Height, TTF_FontHeight(font) + TTF_FontLineSkip(font));
    EXPECT_TRUE(layout.Fits);
}

TEST_F(TextLayoutTests, LineSpacingScalesTheDistanceBetweenBaselines) {
    TTF_Font* font = Fonts.Font(FontFace::DejaVuSans, Size);
    for (const float spacing : {0.5F, 1.0F, 1.5F, 2.0F}) {
        TextStyle style = StyleAt(Size);
        style.LineSpacing = spacing;
        const TextLayout layout = Engine::LayOutText(Fonts, "A\nB\nC", style, {200, 0});
        ASSERT_EQ(layout.Lines.size(), 3U);
        // The distance is rounded once and used for both gaps. With a skip of 25 and a spacing of
        // 0.5 it is 12.5, rounded to 13, giving tops at 0, 13 and 26; rounding each position
        // separately would give 0, 13 and 25 and fail the second check.
        const int expected = static_cast<int>(std::lround(static_cast<float>(TTF_FontLineSkip(font)) * spacing));
        EXPECT_EQ(layout.Lines[1].Y - layout.Lines[0].Y, expected) << spacing;
        EXPECT_EQ(layout.Lines[2].Y - layout.Lines[1].Y, expected) << spacing;
    }
}

// Has no name field, so GoogleTest numbers these cases from 0 in the order of the list below.
struct AlignCase {
    HorizontalAlignment Horizontal;
    VerticalAlignment Vertical;
};

class TextAlignment : public TextTests::TextFixture, public ::testing::WithParamInterface<AlignCase> {};

// Checks the same placement twice: first the numbers in the layout, then the pixels drawn, so a
// renderer that ignores the layout's X or Y fails too. The two lines differ in length to show that
// each is aligned by its own width.
TEST_P(TextAlignment, PlacesLinesAndTheirInkInTheBox) {
    constexpr int width = 300;
    constexpr int height = 140;
    TextStyle style = StyleAt(Size);
    style.Horizontal = GetParam().Horizontal;
    style.Vertical = GetParam().Vertical;
    const Engine::RenderedText rendered = Renderer.Render("HH\nHHHHHH", style, {width, height});
    const TextLayout& layout = rendered.Layout;
    ASSERT_EQ(layout.Lines.size(), 2U);
    // The surface is dereferenced from here on, and the ink scans below run over the full 300 by
    // 140 pixels, so its presence and size must be settled first.
    ASSERT_TRUE(rendered.Surface);
    ASSERT_EQ(rendered.Surface->w, width);
    ASSERT_EQ(rendered.Surface->h, height);

    TTF_Font* font = Fonts.Font(FontFace::DejaVuSans, Size);
    const int lineHeight = TTF_FontHeight(font);
    const int contentHeight = lineHeight + TTF_FontLineSkip(font);
    // Vertical alignment moves the block of lines as a whole: all of the spare height goes below
    // it, half of it above, or all of it above.
    const int top = GetParam().Vertical == VerticalAlignment::Top      ? 0
                    : GetParam().Vertical == VerticalAlignment::Middle ? (height - contentHeight) / 2
                                                                       : height - contentHeight;
    const std::vector<std::string> texts{"HH", "HHHHHH"};
    for (std::size_t i = 0; i < 2; ++i) {
        const Engine::TextLine& line = layout.Lines[i];
        const int lineWidth = WidthOf(texts[i], FontFace::DejaVuSans, Size);
        EXPECT_EQ(line.Width, lineWidth);
        const int left = GetParam().Horizontal == HorizontalAlignment::Left     ? 0
                         : GetParam().Horizontal == HorizontalAlignment::Center ? (width - lineWidth) / 2
                                                                                : width - lineWidth;
        EXPECT_EQ(line.X, left);
        EXPECT_EQ(line.Y, top + static_cast<int>(i) * TTF_FontLineSkip(font));

        // The glyphs' pixels lie inside the line's box, close to its sides (H has small side bearings).
        const TextTests::InkBox ink = TextTests::InkIn(*rendered.Surface, 0, line.Y, width, line.Y + lineHeight);
        // The side checks below mean nothing for a box without ink, so a blank line stops the test
        // here.
        ASSERT_FALSE(ink.IsEmpty()) << "line " << i;
        EXPECT_GE(ink.Left, line.X);
        EXPECT_LE(ink.Left, line.X + 4);
        // The last column of a line is X + Width - 1. For X 10 and Width 50 that is 59, and the
        // rightmost ink must lie between 55 and 59.
        EXPECT_LE(ink.Right, line.X + line.Width - 1);
        EXPECT_GE(ink.Right, line.X + line.Width - 5);
        // Ink that touches both sides could still be a thin sliver; it must also be taller than a
        // third of the line.
        EXPECT_GT(ink.Bottom - ink.Top, lineHeight / 3);
    }
    // Nothing is drawn outside the two lines.
    EXPECT_TRUE(TextTests::InkIn(*rendered.Surface, 0, 0, width, top).IsEmpty());
    // With Top the region above the text has no rows, and with Bottom this one has none, so each
    // check tells something only for the other alignments.
    EXPECT_TRUE(TextTests::InkIn(*rendered.Surface, 0, top + contentHeight, width, height).IsEmpty());
}

// Five of the nine pairs are enough to use every horizontal and every vertical value at least
// once, since the two directions are computed independently.
INSTANTIATE_TEST_SUITE_P(Boxes, TextAlignment,
                         ::testing::Values(AlignCase{HorizontalAlignment::Left, VerticalAlignment::Top},
                                           AlignCase{HorizontalAlignment::Center, VerticalAlignment::Middle},
                                           AlignCase{HorizontalAlignment::Right, VerticalAlignment::Bottom},
                                           AlignCase{HorizontalAlignment::Right, VerticalAlignment::Top},
                                           AlignCase{HorizontalAlignment::Left, VerticalAlignment::Bottom}));

// Box needs real sides here, because the test compares line widths and the total height with them
// directly and a 0 would not act as "no limit".
struct AutoSizeCase {
    const char* Name;
    std::string Language;
    std::string Text;
    TextBox Box;
    int Min;
    int Max;
};

class TextAutoSize : public TextTests::TextFixture, public ::testing::WithParamInterface<AutoSizeCase> {};

// Tests the choice by its properties instead of a fixed number: the chosen size lies in the range
// and fits, and the next size up does not.
TEST_P(TextAutoSize, PicksTheLargestSizeThatFits) {
    const AutoSizeCase& c = GetParam();
    TextStyle style = StyleAt(Size, c.Language);
    style.IsAutoSize = true;
    style.MinFontSize = c.Min;
    style.MaxFontSize = c.Max;
    const TextLayout chosen = Engine::LayOutText(Fonts, c.Text, style, c.Box);
    ASSERT_GE(chosen.FontSize, c.Min);
    ASSERT_LE(chosen.FontSize, c.Max);

    // Lays out the same text and box at a given size with auto-sizing off, as the reference for
    // the chosen layout.
    auto fixedAt = [&](int size) {
        TextStyle fixed = style;
        fixed.IsAutoSize = false;
        fixed.FontSize = size;
        return Engine::LayOutText(Fonts, c.Text, fixed, c.Box);
    };
    // The minimum is used even when the text does not fit at it, so fitting can be demanded only
    // above it.
    if (chosen.FontSize > c.Min) {
        EXPECT_TRUE(chosen.Fits);
        EXPECT_FALSE(chosen.IsTruncated);
        ASSERT_FALSE(chosen.Lines.empty());
        // Measured from the top of the first line to the bottom of the last, so an offset from
        // vertical alignment does not count.
        EXPECT_LE(chosen.Lines.back().Y + chosen.Lines.back().Height - chosen.Lines.front().Y, c.Box.Height);
        for (const Engine::TextLine& line : chosen.Lines) {
            EXPECT_LE(line.Width, c.Box.Width);
        }
    }
    // At the maximum a larger size may well fit, but it is not allowed, so there is nothing to
    // compare.
    if (chosen.FontSize < c.Max) {
        EXPECT_FALSE(fixedAt(chosen.FontSize + 1).Fits) << "size " << chosen.FontSize + 1 << " fits too";
    }
    // The auto-sized layout is the fixed layout at its size.
    EXPECT_EQ(LinesOf(fixedAt(chosen.FontSize)), LinesOf(chosen));
}

// The box of LongWordIsNotBroken is 200 high and only 120 wide: a larger size would have room if
// the word were split, so the width has to decide. TooMuchForTheBox covers the case where even the
// minimum does not fit.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextAutoSize,
    ::testing::Values(AutoSizeCase{"Sentence", "EN", "Congratulations! You get 120 points. Your reward", {240, 80}, 8, 60},
                      AutoSizeCase{"ShortTextGetsTheMaximum", "EN", "OK", {200, 100}, 10, 40},
                      AutoSizeCase{"LongWordIsNotBroken", "EN", "Supercalifragilistic", {120, 200}, 6, 60},
                      AutoSizeCase{"Cyrillic", "RU", "Продолжить игру", {150, 60}, 8, 48},
                      AutoSizeCase{"Japanese", "JA", "ゲームをはじめる", {100, 60}, 8, 50},
                      AutoSizeCase{"TooMuchForTheBox", "EN", "a very long text that cannot fit a tiny box at all", {60, 20}, 12, 30}),
    [](const ::testing::TestParamInfo<AutoSizeCase>& testCase) { return std::string(testCase.param.Name); });

// When no size in 12 to 30 fits, the text is laid out at 12 and cut like text of a fixed size, and
// Fits stays false to tell the caller.
TEST_F(TextLayoutTests, AutoSizeFallsBackToTheMinimumWithAnEllipsis) {
    TextStyle style = StyleAt(Size);
    style.IsAutoSize = true;
    style.MinFontSize = 12;
    style.MaxFontSize = 30;
    const TextLayout layout = Engine::LayOutText(Fonts, "a very long text that cannot fit a tiny box at all", style, {60, 20});
    EXPECT_EQ(layout.FontSize, 12);
    EXPECT_FALSE(layout.Fits);
    EXPECT_TRUE(layout.IsTruncated);
    ASSERT_EQ(layout.Lines.size(), 1U);
    EXPECT_TRUE(layout.LineText(0).ends_with("\u2026")) << layout.LineText(0);
    // The ellipsis counts towards the width, so letters must give way until both fit in 60 pixels.
    EXPECT_LE(layout.Lines[0].Width, 60);
}

// Three ways of cutting run on one style object that is changed between them, so their order
// matters.
TEST_F(TextLayoutTests, CutsWhatDoesNotFitWithAnEllipsisOrClips) {
    const int lineHeight = TTF_FontHeight(Fonts.Font(FontFace::DejaVuSans, Size));
    TextStyle style = StyleAt(Size);
    // The box is exactly one line high. The text would wrap to more lines, so the first line is
    // kept and shortened to make room for the ellipsis.
    const TextLayout cut = Engine::LayOutText(Fonts, "alpha beta gamma delta", style, {100, lineHeight});
    ASSERT_EQ(cut.Lines.size(), 1U);
    EXPECT_TRUE(cut.IsTruncated);
    EXPECT_TRUE(cut.LineText(0).ends_with("\u2026")) << cut.LineText(0);
    EXPECT_TRUE(cut.LineText(0).starts_with("alpha"));
    EXPECT_LE(cut.Lines[0].Width, 100);

    // Without wrapping each paragraph is cut on its own: the first is too wide and gets an
    // ellipsis, while "xy" fits in 50 pixels and stays whole.
    style.IsWrapping = false;
    const TextLayout single = Engine::LayOutText(Fonts, "abcdefghijklmnop\nxy", style, {50, 0});
    ASSERT_EQ(single.Lines.size(), 2U);
    EXPECT_TRUE(single.LineText(0).starts_with("a"));
    EXPECT_TRUE(single.LineText(0).ends_with("\u2026"));
    EXPECT_LE(single.Lines[0].Width, 50);
    EXPECT_EQ(single.LineText(1), "xy");

    // Wrapping is turned back on, so this differs from the first layout only in Overflow: lines
    // past the box are dropped and no mark is added.
    style.IsWrapping = true;
    style.Overflow = Engine::TextOverflow::Clip;
    const TextLayout clipped = Engine::LayOutText(Fonts, "alpha beta gamma delta", style, {100, lineHeight});
    ASSERT_EQ(clipped.Lines.size(), 1U);
    EXPECT_TRUE(clipped.IsTruncated);
    EXPECT_EQ(clipped.LineText(0).find("\u2026"), std::string::npos);
}

// With no lines to measure, the layout still reports the size of the box it was given.
TEST_F(TextLayoutTests, EmptyTextHasNoLinesAndFits) {
    const TextLayout layout = Engine::LayOutText(Fonts, "", StyleAt(Size), {80, 30});
    EXPECT_TRUE(layout.Lines.empty());
    EXPECT_TRUE(layout.Fits);
    EXPECT_EQ(layout.Width, 80);
    EXPECT_EQ(layout.Height, 30);
}

TEST_F(TextLayoutTests, HostileTextIsCutAndLaidOutSafely) {
    // Must exist before the first layout, as it collects the warnings that the test looks for. It
    // stays in place for the oversized box at the end.
    Engine::LogCapture log;
    std::string huge;
    // Builds 50000 * 5 = 250000 characters, far beyond the 20000 named in the warning.
    for (int i = 0; i < 50000; ++i) {
        huge += "word ";
    }
    const TextLayout layout = Engine::LayOutText(Fonts, huge, StyleAt(Size), {300, 0});
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Text too long, cut to 20000 characters"));
    EXPECT_TRUE(layout.IsTruncated);
    // A height of 0 does not mean endless: the lines stop where a surface could no longer hold
    // them, and the layout is marked as truncated.
    EXPECT_LE(layout.Height, Engine::MaxTextSurfaceSide);
    ASSERT_FALSE(layout.Lines.empty());
    EXPECT_LE(layout.Lines.back().Y + layout.Lines.back().Height, Engine::MaxTextSurfaceSide);

    // One endless word in a narrow box.
    const TextLayout word = Engine::LayOutText(Fonts, std::string(Engine::MaxTextCharacters, 'x'), StyleAt(Size), {90, 0});
    // With no space to break at, every break falls inside the word, and each part must still
    // respect the width.
    for (const Engine::TextLine& line : word.Lines) {
        EXPECT_LE(line.Width, 90);
    }

    // Broken UTF-8 shows replacement characters.
    const TextLayout broken = Engine::LayOutText(Fonts, "ok\xFF\xFE!", StyleAt(Size), {200, 0});
    // Each of the two invalid bytes gets its own replacement character, and the text around them
    // is kept.
    EXPECT_EQ(broken.LineText(0), "ok\uFFFD\uFFFD!");

    // A box larger than any surface is cut down with a warning.
    const TextLayout large = Engine::LayOutText(Fonts, "x", StyleAt(Size), {1 << 20, 1 << 20});
    // Each side asks for 1 << 20 = 1048576 pixels, and both are limited separately.
    EXPECT_EQ(large.Width, Engine::MaxTextSurfaceSide);
    EXPECT_EQ(large.Height, Engine::MaxTextSurfaceSide);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Text box too large"));
}

// Renders with one kind of senseless value at a time and expects a usable result: a size within
// the registry's range, a surface, and lines that run downwards.
TEST_F(TextLayoutTests, NonsenseStyleValuesAreClamped) {
    struct Odd {
        int FontSize;
        int Min;
        int Max;
        bool IsAutoSize;
        float Spacing;
        TextBox Box;
    };
    // The rows cover sizes of zero, below zero and far too large, a minimum above the maximum, a
    // negative range, a spacing that is not a number or is negative, and a box with negative
    // sides. NaN needs a row of its own because every ordering comparison with it is false, so a
    // simple limit check can let it through.
    for (const Odd odd :
         {Odd{0, 12, 48, false, 1.0F, {100, 40}}, Odd{-5, 12, 48, false, 1.0F, {100, 40}}, Odd{100000, 12, 48, false, 1.0F, {100, 40}},
          Odd{20, 40, 10, true, 1.0F, {100, 40}}, Odd{20, -10, -1, true, 1.0F, {100, 40}},
          Odd{20, 12, 48, false, std::numeric_limits<float>::quiet_NaN(), {100, 40}}, Odd{20, 12, 48, false, -3.0F, {100, 40}},
          Odd{20, 12, 48, true, 1.0F, {-10, -10}}}) {
        TextStyle style = StyleAt(odd.FontSize);
        style.MinFontSize = odd.Min;
        style.MaxFontSize = odd.Max;
        style.IsAutoSize = odd.IsAutoSize;
        style.LineSpacing = odd.Spacing;
        const Engine::RenderedText rendered = Renderer.Render("Odd\nstyle", style, odd.Box);
        EXPECT_GE(rendered.Layout.FontSize, Engine::FontRegistry::MinPixelSize);
        EXPECT_LE(rendered.Layout.FontSize, Engine::FontRegistry::MaxPixelSize);
        EXPECT_TRUE(rendered.Surface);
        // A small box may drop the second line. Where both are present, a spacing of -3 used as it
        // stands would put the second above the first.
        if (rendered.Layout.Lines.size() == 2) {
            EXPECT_GT(rendered.Layout.Lines[1].Y, rendered.Layout.Lines[0].Y);
        }
    }
}

}  // namespace
