/*
 * Checks that rendered text is reused while its string, style and box stay the same, and that the
 * cache keeps within its limits on entries and bytes. Each test puts its own cache over the
 * fixture's text renderer and reads the hit, miss, entry and byte counts to see whether a request
 * was rendered or answered from store. The last test adds SDL textures, which are kept per SDL
 * renderer on top of the shared surface.
 */
#include "engine/text/TextCache.h"
#include "tests/engine/text/TextFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::TextBox;
using Engine::TextCache;
using Engine::TextStyle;

class TextCacheTests : public TextTests::TextFixture {};

// Comparing the addresses shows that the second call returned the same object, not an equal copy.
TEST_F(TextCacheTests, SameTextStyleAndBoxIsRasterizedOnce) {
    TextCache cache(Renderer);
    TextStyle style;
    const auto first = cache.Get("Score 120", style, {200, 40});
    const auto second = cache.Get("Score 120", style, {200, 40});
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(cache.Misses(), 1U);
    EXPECT_EQ(cache.Hits(), 1U);
    ASSERT_TRUE(first->Surface);
    EXPECT_EQ(first->Layout.LineText(0), "Score 120");
}

// Each change touches one part of the request. It must set a value other than the one in base or
// in the box, or the second call would be a hit and the case would fail. MinFontSize and
// MaxFontSize count even with automatic sizing left off. A new style field that affects the
// picture needs a line here.
TEST_F(TextCacheTests, AnyChangeOfTextStyleOrBoxRendersAgain) {
    const TextStyle base;
    const std::vector<std::function<void(std::string&, TextStyle&, TextBox&)>> changes{
        [](std::string& text, TextStyle&, TextBox&) { text = "Score 121"; },
        [](std::string&, TextStyle&, TextBox& box) { box.Width = 201; },
        [](std::string&, TextStyle&, TextBox& box) { box.Height = 41; },
        [](std::string&, TextStyle& style, TextBox&) { style.Language = "JA"; },
        [](std::string&, TextStyle& style, TextBox&) { style.FontSize = 25; },
        [](std::string&, TextStyle& style, TextBox&) { style.IsAutoSize = true; },
        [](std::string&, TextStyle& style, TextBox&) { style.MinFontSize = 11; },
        [](std::string&, TextStyle& style, TextBox&) { style.MaxFontSize = 47; },
        [](std::string&, TextStyle& style, TextBox&) { style.IsBold = true; },
        [](std::string&, TextStyle& style, TextBox&) { style.TextColor = Engine::Color::Black(); },
        [](std::string&, TextStyle& style, TextBox&) { style.Horizontal = Engine::HorizontalAlignment::Right; },
        [](std::string&, TextStyle& style, TextBox&) { style.Vertical = Engine::VerticalAlignment::Bottom; },
        [](std::string&, TextStyle& style, TextBox&) { style.LineSpacing = 1.5F; },
        [](std::string&, TextStyle& style, TextBox&) { style.IsWrapping = false; },
        [](std::string&, TextStyle& style, TextBox&) { style.Overflow = Engine::TextOverflow::Clip; },
        [](std::string&, TextStyle& style, TextBox&) { style.IsRichText = false; },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        // A fresh cache for each change makes the count exact: one miss before the change and one
        // after it.
        TextCache cache(Renderer);
        std::string text = "Score 120";
        TextStyle style = base;
        TextBox box{200, 40};
        const auto before = cache.Get(text, style, box);
        changes[i](text, style, box);
        const auto after = cache.Get(text, style, box);
        EXPECT_NE(before.get(), after.get()) << "change " << i;
        EXPECT_EQ(cache.Misses(), 2U) << "change " << i;
    }
}

// With room for two, the calls a, b, a, c give three misses, and c pushes out b because the second
// a renewed that entry. Asking for a again adds no miss, while asking for b adds the fourth.
TEST_F(TextCacheTests, DropsTheLeastRecentlyUsedTextFirst) {
    TextCache cache(Renderer, {.MaxEntries = 2});
    const TextStyle style;
    const auto a = cache.Get("a", style, {50, 30});
    (void)cache.Get("b", style, {50, 30});
    (void)cache.Get("a", style, {50, 30});  // a is now the most recent
    (void)cache.Get("c", style, {50, 30});  // b goes
    EXPECT_EQ(cache.Count(), 2U);
    EXPECT_EQ(cache.Misses(), 3U);
    EXPECT_EQ(cache.Get("a", style, {50, 30}).get(), a.get());
    EXPECT_EQ(cache.Misses(), 3U);
    (void)cache.Get("b", style, {50, 30});
    EXPECT_EQ(cache.Misses(), 4U);
    // What a caller holds outlives its entry.
    cache.Clear();
    EXPECT_EQ(cache.Count(), 0U);
    // The handle taken at the start still owns its surface after Clear, so a caller can go on
    // drawing it.
    ASSERT_TRUE(a->Surface);
    EXPECT_EQ(a->Surface->w, 50);
}

// The entry limit of 100 is far out of reach, so bytes alone decide. A third surface would make
// 120 000, so the oldest has to go, and the total is checked after every call.
TEST_F(TextCacheTests, KeepsWithinItsByteBudget) {
    // Each 100 x 100 surface is 40 000 bytes: a budget of 100 000 holds two.
    TextCache cache(Renderer, {.MaxEntries = 100, .MaxBytes = 100000});
    const TextStyle style;
    for (const char* text : {"1", "2", "3", "4"}) {
        (void)cache.Get(text, style, {100, 100});
        EXPECT_LE(cache.Bytes(), 100000U);
    }
    EXPECT_EQ(cache.Count(), 2U);
    // A text larger than the whole budget is still answered, and kept alone.
    const auto large = cache.Get("large", style, {400, 400});
    ASSERT_TRUE(large->Surface);
    // At four bytes a pixel, 400 x 400 takes 640 000 bytes. Both smaller texts are dropped for it,
    // yet the new entry itself is not.
    EXPECT_EQ(cache.Count(), 1U);
}

// An SDL texture belongs to the renderer that created it, so a second renderer needs its own
// upload. Software renderers over a small surface do the job without a window.
TEST_F(TextCacheTests, TexturesAreUploadedOncePerRenderer) {
    Engine::TextSurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(target);
    SDL_Renderer* first = SDL_CreateSoftwareRenderer(target.get());
    SDL_Renderer* second = SDL_CreateSoftwareRenderer(target.get());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    {
        TextCache cache(Renderer);
        const TextStyle style;
        SDL_Texture* texture = cache.GetTexture(first, "Pause", style, {120, 40});
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(cache.GetTexture(first, "Pause", style, {120, 40}), texture);
        int width = 0;
        int height = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        EXPECT_EQ(width, 120);
        EXPECT_EQ(height, 40);
        SDL_Texture* other = cache.GetTexture(second, "Pause", style, {120, 40});
        ASSERT_NE(other, nullptr);
        // Both renderers were served from a single rasterization; only the upload was done again.
        EXPECT_EQ(cache.Misses(), 1U);
        EXPECT_EQ(cache.GetTexture(nullptr, "Pause", style, {120, 40}), nullptr);
        // Textures go before their renderers, because SDL_DestroyRenderer frees the textures of
        // its renderer and destroying one afterwards would use a dead pointer. The inner scope
        // ends the cache's life before that point too.
        cache.ReleaseTextures();
    }
    SDL_DestroyRenderer(second);
    SDL_DestroyRenderer(first);
}

}  // namespace
