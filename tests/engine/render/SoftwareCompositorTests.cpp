/*
 * Checks the software drawing routines pixel by pixel on small in-memory canvases. A test fills a
 * canvas with a known background, draws on it with Blit, Fill or DrawQuad, and reads colours back
 * through At. Source colours are written with straight alpha, and Row premultiplies them because
 * blending works on premultiplied pixels. Blended results may be off by one per channel, while
 * copies of opaque texels must match exactly.
 */
#include "engine/render/SoftwareCompositor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using Engine::PixelImage;
using Engine::PixelRect;
using Engine::PixelTarget;
using Engine::SoftwareCompositor;

// Target points into the buffer that Pixels owns, so a copied Canvas would still draw into the
// original's pixels.
struct Canvas {
    Canvas(int width, int height, std::uint32_t rgb)
        : Pixels(static_cast<std::size_t>(width * height), 0xFF000000U | rgb), Target{Pixels.data(), width, height, width, {}} {}
    // Drops the alpha byte. Rows must follow each other without padding: (1, 2) on a canvas 4 wide
    // reads element 9.
    std::uint32_t At(int x, int y) const { return Pixels[static_cast<std::size_t>(y * Target.Width + x)] & 0xFFFFFFU; }

    // Must stay declared before Target: members are initialised in declaration order, and Target
    // takes Pixels.data() in the constructor.
    std::vector<std::uint32_t> Pixels;
    PixelTarget Target;
};

// Makes an image one pixel high from straight-alpha colours; premultiplying turns 0x8000FF00 into
// 0x80008000.
PixelImage Row(std::vector<std::uint32_t> straight) {
    PixelImage image;
    image.Width = static_cast<int>(straight.size());
    image.Height = 1;
    image.Pixels = std::move(straight);
    SoftwareCompositor::Premultiply(image);
    return image;
}

// Compares red, green and blue separately and ignores alpha. Rounding may move a channel by one,
// so 0x80 matches 0x7F. 0x000100 and 0x0000FF don't match, though the whole numbers differ by one:
// their blue channels are 255 apart.
bool ColoursWithinOne(std::uint32_t a, std::uint32_t b) {
    for (int shift = 0; shift <= 16; shift += 8) {
        const int x = static_cast<int>((a >> shift) & 0xFF);
        const int y = static_cast<int>((b >> shift) & 0xFF);
        if (x - y > 1 || y - x > 1) {
            return false;
        }
    }
    return true;
}

TEST(SoftwareCompositor, SourceOverDestinationForEveryRunLength) {
    // Opaque red, clear, half green, quarter white: over blue. Runs of every length up to nine use
    // both the four-at-a-time path and the tail.
    const std::uint32_t sources[4] = {0xFFFF0000U, 0x00123456U, 0x8000FF00U, 0x40FFFFFFU};
    // Each channel is source times alpha plus destination times the rest. Half green keeps 127 of
    // the blue's 255, giving 0x00807F; quarter white adds 64 to each channel and keeps 191 of the
    // blue, giving 0x4040FF.
    const std::uint32_t expected[4] = {0xFF0000, 0x0000FF, 0x00807F, 0x4040FF};
    for (int length = 1; length <= 9; ++length) {
        std::vector<std::uint32_t> straight;
        for (int i = 0; i < length; ++i) {
            straight.push_back(sources[i % 4]);
        }
        Canvas canvas(length, 1, 0x0000FF);
        SoftwareCompositor::Blit(canvas.Target, Row(straight), {0, 0, length, 1}, {0, 0, length, 1}, 0xFFFFFFFFU);
        for (int i = 0; i < length; ++i) {
            EXPECT_TRUE(ColoursWithinOne(canvas.At(i, 0), expected[i % 4]))
                << "length " << length << " pixel " << i << ": " << std::hex << canvas.At(i, 0);
        }
    }
}

// The tint's alpha scales what its colour has already scaled: green is 255 × 128/255 × 128/255,
// about 64, so the result over black is 0x804000.
TEST(SoftwareCompositor, ATintMultipliesColourAndOpacity) {
    Canvas canvas(5, 1, 0x000000);
    // White at full opacity, tinted half-transparent orange.
    SoftwareCompositor::Blit(canvas.Target, Row(std::vector<std::uint32_t>(5, 0xFFFFFFFFU)), {0, 0, 5, 1}, {0, 0, 5, 1}, 0x80FF8000U);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(ColoursWithinOne(canvas.At(i, 0), 0x804000)) << std::hex << canvas.At(i, 0);
    }
    // A clear tint draws nothing.
    SoftwareCompositor::Blit(canvas.Target, Row(std::vector<std::uint32_t>(5, 0xFFFFFFFFU)), {0, 0, 5, 1}, {0, 0, 5, 1}, 0x00FFFFFFU);
    EXPECT_TRUE(ColoursWithinOne(canvas.At(2, 0), 0x804000));
}

// Measured from pixel centres, x = 1 falls at 1.5 × 2/4 = 0.75, in texel 0, and x = 2 at 1.25, in
// texel 1.
TEST(SoftwareCompositor, AStretchedBlitTakesTheNearestTexel) {
    PixelImage checker;
    checker.Width = 2;
    checker.Height = 2;
    checker.Pixels = {0xFFFF0000U, 0xFF00FF00U, 0xFF0000FFU, 0xFFFFFFFFU};
    Canvas canvas(4, 4, 0x000000);
    SoftwareCompositor::Blit(canvas.Target, checker, {0, 0, 2, 2}, {0, 0, 4, 4}, 0xFFFFFFFFU);
    const std::uint32_t expected[4][4] = {{0xFF0000, 0xFF0000, 0x00FF00, 0x00FF00},
                                          {0xFF0000, 0xFF0000, 0x00FF00, 0x00FF00},
                                          {0x0000FF, 0x0000FF, 0xFFFFFF, 0xFFFFFF},
                                          {0x0000FF, 0x0000FF, 0xFFFFFF, 0xFFFFFF}};
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(canvas.At(x, y), expected[y][x]) << x << ", " << y;
        }
    }
}

TEST(SoftwareCompositor, NothingIsWrittenOutsideTheTargetTheClipOrTheSource) {
    Canvas canvas(6, 6, 0x000000);
    canvas.Target.Clip = {1, 1, 4, 4};
    // A fill hanging off the top left, a blit whose source rectangle runs off its image.
    SoftwareCompositor::Fill(canvas.Target, {-3, -3, 6, 6}, 0xFFFFFFFFU);
    // The source starts at the image's last texel and runs four past it. Both texels are red, so
    // the result doesn't depend on which of them is taken.
    SoftwareCompositor::Blit(canvas.Target, Row({0xFFFF0000U, 0xFFFF0000U}), {1, 0, 5, 1}, {3, 4, 1, 1}, 0xFFFFFFFFU);
    int lit = 0;
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            const bool isInsideClip = x >= 1 && x < 5 && y >= 1 && y < 5;
            if (canvas.At(x, y) != 0) {
                ++lit;
                EXPECT_TRUE(isInsideClip) << x << ", " << y;
            }
        }
    }
    EXPECT_EQ(lit, 5);  // the fill's 2 × 2 inside the clip, and the blit's one pixel
    EXPECT_EQ(canvas.At(3, 4), 0xFF0000U);
    EXPECT_EQ(canvas.At(2, 2), 0xFFFFFFU);
}

// The four corners of a quad (top left, top right, bottom right, bottom left as drawn), white and
// opaque, with the texture's corners in the same order.
std::array<Engine::DrawVertex, 4> Corners(std::array<std::array<float, 2>, 4> positions) {
    // The texture corners stay fixed while the positions change, so giving the positions in
    // another order turns or mirrors the picture.
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    std::array<Engine::DrawVertex, 4> corners;
    for (std::size_t i = 0; i < 4; ++i) {
        corners[i].X = positions[i][0];
        corners[i].Y = positions[i][1];
        corners[i].U = uv[i][0];
        corners[i].V = uv[i][1];
    }
    return corners;
}

TEST(SoftwareCompositor, TurnedAndMirroredQuadsTakeTheTexelUnderEachPixelCentre) {
    PixelImage checker;
    checker.Width = 2;
    checker.Height = 2;
    checker.Pixels = {0xFFFF0000U, 0xFF00FF00U, 0xFF0000FFU, 0xFFFFFFFFU};  // red green / blue white
    constexpr std::uint32_t R = 0xFF0000, G = 0x00FF00, B = 0x0000FF, W = 0xFFFFFF;
    struct Case {
        const char* Name;
        std::array<std::array<float, 2>, 4> Positions;
        std::uint32_t Expected[4][4];
    };
    // Expected is read as [y][x]. In the quarter turn, the centre of pixel (0, 0) lies nearest the
    // corner given for the texture's bottom left, so it shows blue.
    const Case cases[] = {
        {"upright", {{{0, 0}, {4, 0}, {4, 4}, {0, 4}}}, {{R, R, G, G}, {R, R, G, G}, {B, B, W, W}, {B, B, W, W}}},
        // A quarter turn clockwise: the texture's top row runs down the right-hand side.
        {"turned a quarter", {{{4, 0}, {4, 4}, {0, 4}, {0, 0}}}, {{B, B, R, R}, {B, B, R, R}, {W, W, G, G}, {W, W, G, G}}},
        {"mirrored", {{{4, 0}, {0, 0}, {0, 4}, {4, 4}}}, {{G, G, R, R}, {G, G, R, R}, {W, W, B, B}, {W, W, B, B}}},
    };
    for (const Case& c : cases) {
        Canvas canvas(4, 4, 0x000000);
        const auto corners = Corners(c.Positions);
        ASSERT_TRUE(SoftwareCompositor::DrawQuad(canvas.Target, &checker, corners)) << c.Name;
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                EXPECT_EQ(canvas.At(x, y), c.Expected[y][x]) << c.Name << " at " << x << ", " << y;
            }
        }
    }
}

TEST(SoftwareCompositor, ATurnedQuadCoversThePixelCentresInsideItWithinTheClipOnly) {
    // A solid square turned 45 degrees: a diamond reaching 6 pixels from its centre, set off the
    // pixel grid so that no pixel centre lies on its edge.
    const auto diamond = Corners({{{8.2F, 2.1F}, {14.2F, 8.1F}, {8.2F, 14.1F}, {2.2F, 8.1F}}});
    Canvas whole(16, 16, 0x000000);
    ASSERT_TRUE(SoftwareCompositor::DrawQuad(whole.Target, nullptr, diamond));
    Canvas clipped(16, 16, 0x000000);
    clipped.Target.Clip = {5, 3, 6, 9};
    ASSERT_TRUE(SoftwareCompositor::DrawQuad(clipped.Target, nullptr, diamond));
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const float cx = static_cast<float>(x) + 0.5F - 8.2F;
            const float cy = static_cast<float>(y) + 0.5F - 8.1F;
            // The diamond's edge is where the two distances add up to 6. Pixel (3, 8) gives 4.7 +
            // 0.4 = 5.1 and is drawn; pixel (2, 8) gives 5.7 + 0.4 = 6.1 and is not.
            const bool isInside = std::abs(cx) + std::abs(cy) < 6.0F;
            EXPECT_EQ(whole.At(x, y), isInside ? 0xFFFFFFU : 0U) << x << ", " << y;
            const bool isInClip = x >= 5 && x < 11 && y >= 3 && y < 12;
            EXPECT_EQ(clipped.At(x, y), isInClip ? whole.At(x, y) : 0U) << "clipped, " << x << ", " << y;
        }
    }
    // Not a parallelogram: nothing is drawn, and the caller is told.
    Canvas other(16, 16, 0x000000);
    // In a parallelogram both pairs of opposite corners have the same sum. Here the sums are (14,
    // 12) and (10, 10).
    EXPECT_FALSE(SoftwareCompositor::DrawQuad(other.Target, nullptr, Corners({{{0, 0}, {10, 0}, {14, 12}, {0, 10}}})));
    EXPECT_EQ(std::count(other.Pixels.begin(), other.Pixels.end(), 0xFF000000U), 16 * 16);
}

TEST(SoftwareCompositor, PremultiplyingAndBackKeepsTheColourOfVisiblePixels) {
    PixelImage image;
    image.Width = 3;
    image.Height = 1;
    image.Pixels = {0x80FF8040U, 0x00FFFFFFU, 0xFF102030U};
    PixelImage copy = image;
    SoftwareCompositor::Premultiply(copy);
    EXPECT_EQ(copy.Pixels[1], 0U) << "a clear pixel has no colour left";
    const PixelImage back = SoftwareCompositor::Unpremultiplied(copy);
    // Eight-bit rounding loses a little: green 128 becomes 64 when premultiplied, and 64 × 255/128
    // is 127.5 on the way back. The opaque pixel loses nothing and must come back exactly.
    EXPECT_TRUE(ColoursWithinOne(back.Pixels[0], 0xFF8040));
    EXPECT_EQ(back.Pixels[0] >> 24, 0x80U);
    EXPECT_EQ(back.Pixels[2], 0xFF102030U);
}

}  // namespace
