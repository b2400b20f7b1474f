#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using Engine::DrawContext;
using Engine::DrawList;
using Engine::Rect;

// One unit is 10 pixels, y up in the world and down on the target, the world
// origin at pixel (100, 100). A clip keeps a quad inside it: cut at the edge
// with its texture coordinates when upright, else only dropped when wholly
// outside.
TEST(DrawListClip, AQuadIsCutAtTheClipWithItsTextureOrLeftOutWhollyOutside) {
    struct Case {
        const char* Name;
        Rect Local;                // world units
        std::optional<Rect> Clip;  // target pixels
        bool IsRotated;
        std::size_t Quads;
        std::vector<float> Expected;  // x, y, u, v of the four corners when upright
    };
    const Case cases[] = {
        {"no clip", {0, 0, 2, 2}, std::nullopt, false, 1, {100, 80, 0, 0, 120, 80, 1, 0, 120, 100, 1, 1, 100, 100, 0, 1}},
        {"inside", {0, 0, 2, 2}, Rect{90, 70, 40, 40}, false, 1, {100, 80, 0, 0, 120, 80, 1, 0, 120, 100, 1, 1, 100, 100, 0, 1}},
        {"its lower half below",
         {0, 0, 2, 2},
         Rect{0, 0, 200, 90},
         false,
         1,
         {100, 80, 0, 0, 120, 80, 1, 0, 120, 90, 1, 0.5F, 100, 90, 0, 0.5F}},
        {"its left quarter outside",
         {0, 0, 2, 2},
         Rect{105, 0, 100, 200},
         false,
         1,
         {105, 80, 0.25F, 0, 120, 80, 1, 0, 120, 100, 1, 1, 105, 100, 0.25F, 1}},
        {"wholly outside", {0, 0, 2, 2}, Rect{0, 0, 200, 80}, false, 0, {}},
        // Drawn whole across the edge, never cut askew.
        {"rotated across the edge", {0, 0, 2, 2}, Rect{0, 0, 200, 90}, true, 1, {}},
        {"rotated, wholly outside", {0, 0, 2, 2}, Rect{0, 0, 50, 50}, true, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        DrawList list;
        list.Reset(200, 200, Engine::Color::Black());
        // Upright: x right, y down on the target. Rotated a quarter turn.
        const Engine::Affine2 toPixels = c.IsRotated ? Engine::Affine2{0.0F, -10.0F, -10.0F, 0.0F, 100.0F, 100.0F}
                                                     : Engine::Affine2{10.0F, 0.0F, 0.0F, -10.0F, 100.0F, 100.0F};
        DrawContext context{list, toPixels, 1.0F, {}, c.Clip};
        context.DrawQuad(nullptr, c.Local, {0, 0, 1, 1}, Engine::Color::White());
        ASSERT_EQ(list.QuadCount(), c.Quads);
        if (c.Expected.empty()) {
            continue;
        }
        for (int i = 0; i < 4; ++i) {
            const Engine::DrawVertex& vertex = list.Vertices()[static_cast<std::size_t>(i)];
            const float* expected = &c.Expected[static_cast<std::size_t>(i) * 4];
            EXPECT_NEAR(vertex.X, expected[0], 1e-4F) << "corner " << i;
            EXPECT_NEAR(vertex.Y, expected[1], 1e-4F) << "corner " << i;
            EXPECT_NEAR(vertex.U, expected[2], 1e-4F) << "corner " << i;
            EXPECT_NEAR(vertex.V, expected[3], 1e-4F) << "corner " << i;
        }
    }
}

}  // namespace
