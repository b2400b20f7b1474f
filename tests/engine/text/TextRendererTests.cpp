/*
 * Renders text to SDL surfaces and inspects the pixels, mostly by their alpha, to check colour,
 * fading, choice of face and drawing through a texture. Each test sets a style, calls
 * Renderer.Render and uses the positions in the returned layout to find the pixels that belong to
 * a piece of text. Pixel counts are compared with low bounds rather than exact values, so they do
 * not depend on the precise shape of the glyphs. The last test turns a surface into a texture and
 * blends it over black with a software renderer.
 */
#include "engine/text/FontFace.h"
#include "engine/text/TextRenderer.h"
#include "tests/engine/text/TextFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using Engine::FontFace;
using Engine::TextStyle;

class TextRendererTests : public TextTests::TextFixture {};

// Sorts inked pixels by their alpha; fully transparent ones are in neither count.
struct Counts {
    int Covered = 0;  // fully opaque pixels
    int Partial = 0;
};

// Scans all rows of the columns from x0 up to but not including x1, so neighbouring ranges share
// no pixel. The range must lie inside the surface. Alpha is the top byte of an ARGB8888 pixel,
// hence the shift by 24.
Counts CountInk(const SDL_Surface& surface, int x0, int x1) {
    Counts counts;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = x0; x < x1; ++x) {
            const std::uint32_t alpha = TextTests::PixelAt(surface, x, y) >> 24U;
            counts.Covered += alpha == 255U ? 1 : 0;
            counts.Partial += (alpha > 0U && alpha < 255U) ? 1 : 0;
        }
    }
    return counts;
}

TEST_F(TextRendererTests, SurfaceIsStraightAlphaArgbInTheColoursOfTheMarkup) {
    TextStyle style;
    style.FontSize = 24;
    const Engine::RenderedText rendered = Renderer.Render("<color=#FF0000>HH</color><color=#0000FF80>HH</color>", style, {200, 40});
    ASSERT_TRUE(rendered.Surface);
    // The shifts and masks below hold only for this layout of the channels.
    EXPECT_EQ(rendered.Surface->format->format, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_EQ(rendered.Layout.Pieces.size(), 2U);
    // The second piece starts where the blue text starts, so this column divides the two colours.
    const int split = rendered.Layout.Pieces[1].X;

    bool sawPartialRed = false;
    for (int y = 0; y < rendered.Surface->h; ++y) {
        for (int x = 0; x < rendered.Surface->w; ++x) {
            const std::uint32_t pixel = TextTests::PixelAt(*rendered.Surface, x, y);
            const std::uint32_t alpha = pixel >> 24U;
            // A fully transparent pixel shows no colour, so its colour bytes are not checked.
            if (alpha == 0) {
                continue;
            }
            // Straight alpha: every inked pixel keeps the full colour, whatever its coverage.
            const std::uint32_t rgb = pixel & 0xFFFFFFU;
            if (x < split) {
                EXPECT_EQ(rgb, 0xFF0000U) << x << "," << y;
                sawPartialRed = sawPartialRed || alpha < 255U;
            } else {
                EXPECT_EQ(rgb, 0x0000FFU) << x << "," << y;
                // Coverage is multiplied by the tag's 0x80: a fully covered pixel ends near 128
                // and edge pixels lower, so none may be above it.
                EXPECT_LE(alpha, 0x80U) << "the tag's alpha scales coverage";
            }
        }
    }
    EXPECT_TRUE(sawPartialRed) << "edges are anti-aliased";
    EXPECT_GT(CountInk(*rendered.Surface, 0, split).Covered, 20);
    // No blue pixel reaches 255 because of the tag's alpha, so even the solid inside of the
    // letters counts as partial here.
    EXPECT_GT(CountInk(*rendered.Surface, split, rendered.Surface->w).Partial, 20);
}

TEST_F(TextRendererTests, StyleAlphaFadesTheWholeText) {
    TextStyle style;
    style.FontSize = 24;
    // Half of 255 is 127.5, so the limit of 128 below allows rounding either way. The red H is
    // included on purpose: a colour tag changes the colour but must not undo the fading.
    style.TextColor = Engine::Color::White().WithAlpha(0.5F);
    const Engine::RenderedText rendered = Renderer.Render("H<color=red>H</color>", style, {100, 40});
    ASSERT_TRUE(rendered.Surface);
    for (int y = 0; y < rendered.Surface->h; ++y) {
        for (int x = 0; x < rendered.Surface->w; ++x) {
            EXPECT_LE(TextTests::PixelAt(*rendered.Surface, x, y) >> 24U, 128U);
        }
    }
}

TEST_F(TextRendererTests, BoldTagsUseTheBoldFace) {
    TextStyle style;
    style.FontSize = 24;
    const Engine::RenderedText regular = Renderer.Render("HHHH", style, {});
    const Engine::RenderedText bold = Renderer.Render("<b>HHHH</b>", style, {});
    ASSERT_EQ(bold.Layout.Pieces.size(), 1U);
    EXPECT_EQ(bold.Layout.Pieces[0].Face, FontFace::DejaVuSansBold);
    EXPECT_EQ(regular.Layout.Pieces[0].Face, FontFace::DejaVuSans);
    ASSERT_TRUE(regular.Surface && bold.Surface);
    // Bold strokes are thicker, so more pixels are fully covered. This shows that the bold face is
    // really drawn and not merely named in the layout.
    EXPECT_GT(CountInk(*bold.Surface, 0, bold.Surface->w).Covered, CountInk(*regular.Surface, 0, regular.Surface->w).Covered);

    // The style can ask for bold without any tag. The face is known from the layout alone, so
    // nothing is drawn.
    style.IsBold = true;
    EXPECT_EQ(Renderer.Layout("HHHH", style, {}).Pieces[0].Face, FontFace::DejaVuSansBold);
}

TEST_F(TextRendererTests, JapaneseTextIsDrawnWithTheJapaneseFace) {
    TextStyle style;
    style.FontSize = 32;
    style.Language = "JA";
    // The same text as the string rendered below, as code points for the glyph lookup. The two
    // must be changed together.
    const std::u32string text = U"テッセラ";
    const Engine::RenderedText rendered = Renderer.Render("テッセラ", style, {});
    ASSERT_TRUE(rendered.Surface);
    ASSERT_EQ(rendered.Layout.Lines.size(), 1U);
    for (const Engine::TextPiece& piece : rendered.Layout.Pieces) {
        EXPECT_EQ(piece.Face, FontFace::NotoSansJP);
    }
    for (const char32_t code : text) {
        EXPECT_TRUE(Fonts.HasGlyph(FontFace::NotoSansJP, code)) << static_cast<std::uint32_t>(code);
    }
    // Each of the four full-width characters leaves ink in its own quarter of the line.
    const Engine::TextLine& line = rendered.Layout.Lines[0];
    for (int quarter = 0; quarter < 4; ++quarter) {
        // Multiplying before dividing keeps the quarters joined and ends the last one exactly at
        // the line's width: 130 pixels split at 0, 32, 65, 97 and 130.
        const int x0 = line.X + line.Width * quarter / 4;
        const int x1 = line.X + line.Width * (quarter + 1) / 4;
        EXPECT_GT(CountInk(*rendered.Surface, x0, x1).Covered + CountInk(*rendered.Surface, x0, x1).Partial, 30) << quarter;
    }
}

TEST_F(TextRendererTests, CharactersMissingFromTheFaceComeFromAFallback) {
    TextStyle style;
    style.FontSize = 24;
    const Engine::RenderedText rendered = Renderer.Render("Go テ", style, {});
    // The space does not form a piece of its own; a new piece begins only where the face changes.
    ASSERT_EQ(rendered.Layout.Pieces.size(), 2U);
    EXPECT_EQ(rendered.Layout.Pieces[0].Face, FontFace::DejaVuSans);
    EXPECT_EQ(rendered.Layout.Pieces[1].Face, FontFace::NotoSansJP);
    ASSERT_TRUE(rendered.Surface);
    const Engine::TextPiece& kana = rendered.Layout.Pieces[1];
    // Counts ink only in the columns of the kana, so the Latin letters cannot hide a missing
    // glyph.
    EXPECT_GT(CountInk(*rendered.Surface, kana.X, kana.X + kana.Width).Covered, 10);
}

TEST_F(TextRendererTests, TextureHelperBlendsTheTextOverTheTarget) {
    TextStyle style;
    style.FontSize = 24;
    const Engine::RenderedText rendered = Renderer.Render("<color=#00FF00>HH</color>", style, {80, 30});
    ASSERT_TRUE(rendered.Surface);

    // Has the same size as the text's box, so the copy below is one to one and pixels can be
    // compared at equal coordinates.
    Engine::TextSurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 80, 30, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(target);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    {
        // The inner block releases the texture before the renderer is destroyed further down; SDL
        // frees a renderer's textures with it, and the pointer must not release one a second time.
        Engine::TextTexturePtr texture = Engine::CreateTextTexture(renderer, rendered.Surface.get());
        ASSERT_TRUE(texture);
        // Starts as a different mode, so a query that fails cannot pass for a match.
        SDL_BlendMode mode = SDL_BLENDMODE_NONE;
        SDL_GetTextureBlendMode(texture.get(), &mode);
        EXPECT_EQ(mode, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture.get(), nullptr, nullptr);
        // SDL may queue drawing commands; presenting carries them out before the target's pixels
        // are read.
        SDL_RenderPresent(renderer);
    }
    int green = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 80; ++x) {
            const std::uint32_t pixel = TextTests::PixelAt(*target, x, y);
            const std::uint32_t sourceAlpha = TextTests::PixelAt(*rendered.Surface, x, y) >> 24U;
            // Over black, a straight-alpha green of coverage a shows green = a and nothing else.
            EXPECT_EQ((pixel >> 16U) & 0xFFU, 0U);
            EXPECT_EQ(pixel & 0xFFU, 0U);
            // A source alpha of 100 gives 255 * 100 / 255 = 100. The margin of 2 allows for
            // rounding in 8-bit blending.
            EXPECT_NEAR(static_cast<int>((pixel >> 8U) & 0xFFU), static_cast<int>(sourceAlpha), 2);
            green += sourceAlpha == 255U ? 1 : 0;
        }
    }
    // A blank surface would pass every comparison above, so some solid pixels are required.
    EXPECT_GT(green, 20);
    // The renderer draws into the target's surface, so it goes first, while the target is still
    // alive.
    SDL_DestroyRenderer(renderer);
    EXPECT_EQ(Engine::CreateTextTexture(nullptr, rendered.Surface.get()), nullptr);
}

}  // namespace
