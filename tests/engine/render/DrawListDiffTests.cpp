/*
 * Checks which parts of the screen are reported as changed between two frames' draw lists. Small
 * boxes become quads in a list, DrawListDiff compares a before list with an after list, and the
 * ChangedRegion it fills is held against rectangles worked out by hand. A second test adds
 * rectangles to ChangedRegion directly, to pin down how it merges, clips and limits them, and when
 * it gives up and reports the whole screen.
 */
#include "engine/render/DrawListDiff.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using Engine::ChangedRegion;
using Engine::DrawList;
using Engine::DrawListDiff;
using Engine::PixelRect;

// A solid upright rectangle in screen pixels; the colour tells quads at the same place apart.
struct Box {
    float X, Y, Width, Height;
    std::uint8_t Red = 255;
};

// Corners run clockwise from the top left, and quads enter the list in the order of the boxes, so
// swapping two boxes gives a different list with the same content.
DrawList ListOf(std::initializer_list<Box> boxes, int width = 400, int height = 400, Engine::Color clear = Engine::Color::Black()) {
    DrawList list;
    list.Reset(width, height, clear);
    for (const Box& box : boxes) {
        Engine::DrawVertex corners[4];
        const float xs[4] = {box.X, box.X + box.Width, box.X + box.Width, box.X};
        const float ys[4] = {box.Y, box.Y, box.Y + box.Height, box.Y + box.Height};
        for (int i = 0; i < 4; ++i) {
            corners[i].X = xs[i];
            corners[i].Y = ys[i];
            corners[i].R = box.Red;
        }
        list.AddQuad(nullptr, 0, 0, corners, true);
    }
    return list;
}

// A box's bounds as the diff rounds them: a pixel of margin on every side.
PixelRect Around(const Box& box) {
    // The casts drop fractions, so this fits boxes at whole, non-negative positions. A box at 10
    // with width 20 gives a rectangle from 9, 22 wide: one pixel added on each side.
    return {static_cast<int>(box.X) - 1, static_cast<int>(box.Y) - 1, static_cast<int>(box.Width) + 2, static_cast<int>(box.Height) + 2};
}

TEST(DrawListDiff, TheChangedRegionHoldsTheOldAndNewBoundsOfWhatChangedOnly) {
    const Box a{10, 10, 20, 20};
    const Box b{100, 10, 20, 20};
    const Box c{200, 200, 30, 30};
    const Box bMoved{104, 10, 20, 20};
    const Box cRecoloured{200, 200, 30, 30, 100};
    const Box big{0, 0, 400, 300};
    struct Case {
        const char* Name;
        DrawList Before;
        DrawList After;
        bool IsFull;
        std::vector<PixelRect> Rects;  // when not full, in any order
    };
    // The moved box shows the union at work: old bounds 99 to 121 and new bounds 103 to 125 give
    // one rectangle 26 wide. For the swap, b can stay as the common part while c is taken out and
    // put back, so c's bounds are enough.
    const Case cases[] = {
        {"nothing", ListOf({a, b, c}), ListOf({a, b, c}), false, {}},
        {"one moved", ListOf({a, b, c}), ListOf({a, bMoved, c}), false, {Around(b).Union(Around(bMoved))}},
        {"one recoloured", ListOf({a, b, c}), ListOf({a, b, cRecoloured}), false, {Around(c)}},
        {"one removed from the middle", ListOf({a, b, c}), ListOf({a, c}), false, {Around(b)}},
        {"one added at the end", ListOf({a, b}), ListOf({a, b, c}), false, {Around(c)}},
        {"two far apart changed", ListOf({a, b, c}), ListOf({a, bMoved, cRecoloured}), false, {Around(b).Union(Around(bMoved)), Around(c)}},
        {"two swapped in the order", ListOf({a, b, c}), ListOf({a, c, b}), false, {Around(c)}},
        {"most of the screen", ListOf({a}), ListOf({a, big}), true, {}},
        {"another screen size", ListOf({a}, 400, 400), ListOf({a}, 300, 400), true, {}},
        {"another clear colour", ListOf({a}), ListOf({a}, 400, 400, Engine::Color::White()), true, {}},
    };
    // One diff object serves the whole table, so nothing left over from one comparison may leak
    // into the next.
    DrawListDiff diff;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        ChangedRegion region;
        diff.Compare(test.Before, test.After, region);
        ASSERT_EQ(region.IsFull(), test.IsFull);
        if (test.IsFull) {
            EXPECT_EQ(region.Rects(), (std::vector<PixelRect>{{0, 0, test.After.Width(), test.After.Height()}}));
            continue;
        }
        const auto& rects = region.Rects();
        // Equal counts plus a search for each expected rectangle compare the two sets without
        // fixing their order.
        EXPECT_EQ(rects.size(), test.Rects.size());
        for (const PixelRect& expected : test.Rects) {
            EXPECT_NE(std::find(rects.begin(), rects.end(), expected), rects.end())
                << expected.X << ", " << expected.Y << " " << expected.Width << " x " << expected.Height;
        }
    }
}

TEST(ChangedRegion, OverlappingRectanglesMergeAndTooManyOrTooLargeBecomeTheWholeScreen) {
    ChangedRegion region(100, 100);
    EXPECT_TRUE(region.IsEmpty());
    region.Add({10, 10, 10, 10});
    region.Add({15, 15, 10, 10});
    // The two squares overlap, so their union is kept: 10 to 25 on both axes, 15 wide and high.
    EXPECT_EQ(region.Rects(), (std::vector<PixelRect>{{10, 10, 15, 15}}));
    // Off the screen counts only where it is on it.
    region.Add({95, 95, 20, 20});
    EXPECT_EQ(region.Rects().back(), (PixelRect{95, 95, 5, 5}));

    // Twenty 4 × 4 specks, 45 pixels apart, cover 320 of a million pixels. The limit on the count
    // must hold after each Add without the region turning full.
    ChangedRegion scattered(1000, 1000);
    for (int i = 0; i < 20; ++i) {
        scattered.Add({i * 45, (i % 3) * 10, 4, 4});
        ASSERT_LE(scattered.Rects().size(), ChangedRegion::MostRects);
    }
    EXPECT_FALSE(scattered.IsFull());
    for (std::size_t i = 0; i < scattered.Rects().size(); ++i) {
        for (std::size_t j = i + 1; j < scattered.Rects().size(); ++j) {
            EXPECT_TRUE(scattered.Rects()[i].Intersection(scattered.Rects()[j]).IsEmpty()) << "kept rectangles never overlap";
        }
    }

    ChangedRegion large(100, 100);
    large.Add({0, 0, 100, 40});
    EXPECT_FALSE(large.IsFull());
    // The bands do not touch, so their areas add up: 4000 of 10000 pixels is still partial, 6000
    // is full. Area then reports the whole screen, not the 6000 that were added.
    large.Add({0, 50, 100, 20});
    EXPECT_TRUE(large.IsFull());
    EXPECT_EQ(large.Area(), 100 * 100);
}

}  // namespace
