#pragma once

#include "engine/sdl/Host.h"
#include "engine/text/FontRegistry.h"
#include "engine/text/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

namespace TextTests {

// The fonts the build cut (found as the game finds them: TESSERA_FONTS_DIR,
// else the build's font folder) and the text renderer over them, as the
// headless host's presentation holds them.
class TextFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host.IsStarted());
        ASSERT_TRUE(std::filesystem::exists(Folder / "DejaVuSans.ttf"))
            << "no fonts in " << Folder << ": build the tessera_fonts target or set TESSERA_FONTS_DIR";
    }

    // Width of a string in one face at one size, as SDL_ttf shapes it.
    int WidthOf(const std::string& utf8, Engine::FontFace face, int size) {
        TTF_Font* font = Fonts.Font(face, size);
        int width = 0;
        int height = 0;
        EXPECT_NE(font, nullptr);
        if (font != nullptr) {
            EXPECT_EQ(TTF_SizeUTF8(font, utf8.c_str(), &width, &height), 0);
        }
        return width;
    }

    const std::filesystem::path Folder = Engine::FontRegistry::DefaultFolder();
    Engine::Host host{{.Platform = {.IsHeadless = true, .Width = 64, .Height = 64}}};
    Engine::FontRegistry& Fonts = host.GetPresentation().Fonts();
    Engine::TextRenderer& Renderer = host.GetPresentation().GetTextRenderer();
};

struct InkBox {
    int Left = 0;
    int Top = 0;
    int Right = -1;  // inclusive; Right < Left means no ink
    int Bottom = -1;
    bool IsEmpty() const { return Right < Left; }
};

inline std::uint32_t PixelAt(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

// The box around pixels at least half covered, within a region of the surface.
inline InkBox InkIn(const SDL_Surface& surface, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) {
    x1 = x1 < 0 ? surface.w : std::min(x1, surface.w);
    y1 = y1 < 0 ? surface.h : std::min(y1, surface.h);
    InkBox box{surface.w, surface.h, -1, -1};
    for (int y = std::max(0, y0); y < y1; ++y) {
        for (int x = std::max(0, x0); x < x1; ++x) {
            if ((PixelAt(surface, x, y) >> 24U) >= 128U) {
                box.Left = std::min(box.Left, x);
                box.Right = std::max(box.Right, x);
                box.Top = std::min(box.Top, y);
                box.Bottom = std::max(box.Bottom, y);
            }
        }
    }
    if (box.Right < 0) {
        return {0, 0, -1, -1};
    }
    return box;
}

}  // namespace TextTests
