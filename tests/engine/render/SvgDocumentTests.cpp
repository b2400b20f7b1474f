/*
 * Checks how an SVG text is read for its declared size and rewritten to be drawn at another one.
 * Parse returns an empty optional when it finds no usable root tag; otherwise Size gives the
 * declared size and SizedText gives the text with a new root tag.
 */
#include "engine/render/SvgDocument.h"

#include <gtest/gtest.h>

namespace {

using Engine::SvgDocument;

TEST(SvgDocument, TheDeclaredSizeComesFromWidthHeightOrTheViewBox) {
    struct Case {
        const char* Root;
        float Width, Height;
    };
    // When width and height are both missing or unusable and there is no viewBox either, the size
    // falls back to 100 × 100. In the last row the tag inside the comment must not be taken for
    // the root.
    const Case cases[] = {
        {"<svg width='120' height='80'>", 120.0F, 80.0F},
        {"<svg width=\"120px\" height=\"80px\" viewBox=\"0 0 10 10\">", 120.0F, 80.0F},
        {"<svg viewBox='0 0 64 32'>", 64.0F, 32.0F},
        {"<svg viewBox='-5,-5,40,20' width='80'>", 80.0F, 40.0F},  // one side: the viewBox's proportions
        {"<svg height='10' viewBox='0 0 40 20'>", 20.0F, 10.0F},
        {"<svg width='50%' height='3in' viewBox='0 0 30 60'>", 30.0F, 60.0F},  // unusable units fall back to the viewBox
        {"<svg>", 100.0F, 100.0F},
        {"<svg width='-4' height='nan'>", 100.0F, 100.0F},
        {"<?xml version='1.0'?><!-- <svgx> --><svg width='7' height='9'>", 7.0F, 9.0F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Root);
        const auto document = SvgDocument::Parse(std::string(c.Root) + "<rect width='1' height='1'/></svg>");
        ASSERT_TRUE(document.has_value());
        EXPECT_FLOAT_EQ(document->Size().X, c.Width);
        EXPECT_FLOAT_EQ(document->Size().Y, c.Height);
    }
}

TEST(SvgDocument, TextWithoutAnSvgRootIsRefused) {
    EXPECT_FALSE(SvgDocument::Parse("").has_value());
    EXPECT_FALSE(SvgDocument::Parse("<html><body>no picture</body></html>").has_value());
    EXPECT_FALSE(SvgDocument::Parse("<svg width='10'").has_value()) << "an unclosed root tag";
    // The tag name has to match as a whole; starting with "svg" is not enough.
    EXPECT_FALSE(SvgDocument::Parse("<svgfoo width='1' height='1'></svgfoo>").has_value());
}

TEST(SvgDocument, TheSizedTextDrawsTheSamePictureStretchedToTheNewSize) {
    const auto document = SvgDocument::Parse(
        "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='50' preserveAspectRatio='xMidYMid'><circle r='4'/></svg>");
    ASSERT_TRUE(document.has_value());
    // With no viewBox in the source, the old size becomes one, so the drawing keeps its
    // coordinates. Turning off the aspect ratio lets it stretch unevenly, here 3 times across and
    // 0.8 times down.
    EXPECT_EQ(document->SizedText(300, 40),
              "<svg xmlns='http://www.w3.org/2000/svg' width=\"300\" height=\"40\" viewBox=\"0 0 100 50\" "
              "preserveAspectRatio=\"none\"><circle r='4'/></svg>");
}

TEST(SvgDocument, AHostileViewBoxCannotInjectIntoTheRewrittenRoot) {
    // The value is single-quoted and holds a double quote, while the rewritten root uses double
    // quotes. Copied as it stands, it would end the attribute early and turn the rest into a new
    // one, so the four numbers alone may come through.
    const auto document = SvgDocument::Parse("<svg viewBox='0 0 10 10\" onload=\"x'><rect/></svg>");
    ASSERT_TRUE(document.has_value());
    const std::string sized = document->SizedText(20, 20);
    EXPECT_EQ(sized.find("onload"), std::string::npos);
    EXPECT_NE(sized.find("viewBox=\"0 0 10 10\""), std::string::npos);
}

}  // namespace
