#include "engine/render/SoftwareCompositor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using Engine::PixelImage;
using Engine::PixelRect;
using Engine::PixelTarget;
using Engine::SoftwareCompositor;

struct Canvas {
    Canvas(int width, int height, std::uint32_t rgb)
        : Pixels(static_cast<std::size_t>(width * height), 0xFF000000U | rgb), Target{Pixels.data(), width, height, width, {}} {}
    std::uint32_t At(int x, int y) const { return Pixels[static_cast<std::size_t>(y * Target.Width + x)] & 0xFFFFFFU; }

    std::vector<std::uint32_t> Pixels;
    PixelTarget Target;
};

PixelImage Row(std::vector<std::uint32_t> straight) {
    PixelImage image;
    image.Width = static_cast<int>(straight.size());
    image.Height = 1;
    image.Pixels = std::move(straight);
    SoftwareCompositor::Premultiply(image);
    return image;
}

bool Near(std::uint32_t a, std::uint32_t b) {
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
    const std::uint32_t expected[4] = {0xFF0000, 0x0000FF, 0x00807F, 0x4040FF};
    for (int length = 1; length <= 9; ++length) {
        std::vector<std::uint32_t> straight;
        for (int i = 0; i < length; ++i) {
            straight.push_back(sources[i % 4]);
        }
        Canvas canvas(length, 1, 0x0000FF);
        SoftwareCompositor::Blit(canvas.Target, Row(straight), {0, 0, length, 1}, {0, 0, length, 1}, 0xFFFFFFFFU);
        for (int i = 0; i < length; ++i) {
            EXPECT_TRUE(Near(canvas.At(i, 0), expected[i % 4]))
                << "length " << length << " pixel " << i << ": " << std::hex << canvas.At(i, 0);
        }
    }
}

TEST(SoftwareCompositor, ATintMultipliesColourAndOpacity) {
    Canvas canvas(5, 1, 0x000000);
    // White at full opacity, tinted half-transparent orange.
    SoftwareCompositor::Blit(canvas.Target, Row(std::vector<std::uint32_t>(5, 0xFFFFFFFFU)), {0, 0, 5, 1}, {0, 0, 5, 1}, 0x80FF8000U);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(Near(canvas.At(i, 0), 0x804000)) << std::hex << canvas.At(i, 0);
    }
    // A clear tint draws nothing.
    SoftwareCompositor::Blit(canvas.Target, Row(std::vector<std::uint32_t>(5, 0xFFFFFFFFU)), {0, 0, 5, 1}, {0, 0, 5, 1}, 0x00FFFFFFU);
    EXPECT_TRUE(Near(canvas.At(2, 0), 0x804000));
}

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

TEST(SoftwareCompositor, PremultiplyingAndBackKeepsTheColourOfVisiblePixels) {
    PixelImage image;
    image.Width = 3;
    image.Height = 1;
    image.Pixels = {0x80FF8040U, 0x00FFFFFFU, 0xFF102030U};
    PixelImage copy = image;
    SoftwareCompositor::Premultiply(copy);
    EXPECT_EQ(copy.Pixels[1], 0U) << "a clear pixel has no colour left";
    const PixelImage back = SoftwareCompositor::Unpremultiplied(copy);
    EXPECT_TRUE(Near(back.Pixels[0], 0xFF8040));
    EXPECT_EQ(back.Pixels[0] >> 24, 0x80U);
    EXPECT_EQ(back.Pixels[2], 0xFF102030U);
}

}  // namespace
