/*
 * Turns a laid-out text into an ARGB surface and, as a separate step, a surface into a texture.
 * Render passes the result of Layout to Rasterize, which has SDL_ttf draw each piece in white and
 * gives that to Composite, where only its alpha counts and the piece's own colour is applied. A
 * layout can be kept and rasterized again, since Rasterize only reads it. The unique_ptr deleters
 * here hand surfaces and textures back to SDL.
 */
#include "engine/text/TextRenderer.h"

#include "engine/core/Log.h"
#include "engine/text/FontRegistry.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine {

void TextSurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}
void TextTextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

namespace {

// Rounds to nearest, so 0.5 becomes lround(127.5) = 128. The result has to stay within 0..255,
// because Composite shifts it into an eight-bit channel without masking.
std::uint32_t ToByte(float channel) {
    if (!(channel > 0.0F)) {
        return 0;  // also NaN
    }
    return channel >= 1.0F ? 255U : static_cast<std::uint32_t>(std::lround(channel * 255.0F));
}

// Lays SDL_ttf's coverage (the alpha of a white rendering) over the target in
// the piece's colour, "over" in straight alpha.
void Composite(SDL_Surface& target, const SDL_Surface& coverage, int left, int top, Color color) {
    const std::uint32_t red = ToByte(color.R);
    const std::uint32_t green = ToByte(color.G);
    const std::uint32_t blue = ToByte(color.B);
    const std::uint32_t alpha = ToByte(color.A);
    if (alpha == 0) {
        return;
    }
    // Clip the piece to the target. With left = -3, x0 is 0 and reading starts at source column 3;
    // a piece wholly outside gives an empty range and the loops do nothing.
    const int x0 = std::max(0, left);
    const int y0 = std::max(0, top);
    const int x1 = std::min(target.w, left + coverage.w);
    const int y1 = std::min(target.h, top + coverage.h);
    for (int y = y0; y < y1; ++y) {
        // Rows are stepped in bytes by each surface's own pitch, which may be larger than width *
        // 4.
        const auto* source = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(coverage.pixels) +
                                                                    static_cast<std::ptrdiff_t>(y - top) * coverage.pitch);
        auto* destination =
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.pixels) + static_cast<std::ptrdiff_t>(y) * target.pitch);
        for (int x = x0; x < x1; ++x) {
            const std::uint32_t cover = source[x - left] >> 24U;
            if (cover == 0) {
                continue;
            }
            // Coverage times colour alpha, rounded: 128 and 128 give (16384 + 127) / 255 = 64.
            const std::uint32_t sa = (cover * alpha + 127U) / 255U;
            const std::uint32_t old = destination[x];
            const std::uint32_t da = old >> 24U;
            // With nothing beneath, or a fully opaque source, the old colour has no share. Past
            // this point oa cannot be 0: when sa is 0, keep equals da, which is not 0 here. The
            // division in mix depends on that.
            if (da == 0 || sa == 255U) {
                destination[x] = (sa << 24U) | (red << 16U) | (green << 8U) | blue;
                continue;
            }
            // out = src + dst * (1 - srcA), in premultiplied terms, then back to straight.
            const std::uint32_t keep = (da * (255U - sa) + 127U) / 255U;
            // Never above 255, as keep is at most 255 - sa. For sa = 128 over an opaque pixel,
            // keep is 127 and oa 255; red 255 over 0 then mixes to 128.
            const std::uint32_t oa = sa + keep;
            auto mix = [&](std::uint32_t sourceChannel, std::uint32_t destinationChannel) {
                return (sourceChannel * sa + destinationChannel * keep + oa / 2U) / oa;
            };
            destination[x] =
                (oa << 24U) | (mix(red, (old >> 16U) & 0xFFU) << 16U) | (mix(green, (old >> 8U) & 0xFFU) << 8U) | mix(blue, old & 0xFFU);
        }
    }
}

}  // namespace

TextLayout TextRenderer::Layout(std::string_view text, const TextStyle& style, TextBox box) const {
    return LayOutText(_fonts, text, style, box);
}

RenderedText TextRenderer::Render(std::string_view text, const TextStyle& style, TextBox box) const {
    RenderedText rendered;
    rendered.Layout = Layout(text, style, box);
    rendered.Surface = Rasterize(rendered.Layout);
    return rendered;
}

// Pieces are drawn in list order, later ones over earlier ones. One whose font or rendering is
// unavailable is left out and the rest are still drawn.
TextSurfacePtr TextRenderer::Rasterize(const TextLayout& layout) const {
    // An empty layout still yields a 1 x 1 transparent surface rather than a request for a
    // zero-sized one.
    const int width = std::clamp(layout.Width, 1, MaxTextSurfaceSide);
    const int height = std::clamp(layout.Height, 1, MaxTextSurfaceSide);
    TextSurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        Log::Error(std::string("Text surface not created: ") + SDL_GetError());
        return surface;
    }
    // Composite reads the alpha already in the target, so it must start out as zero everywhere.
    SDL_FillRect(surface.get(), nullptr, 0);
    // Opaque white keeps the colour's alpha out of the rendering; Composite multiplies it in once.
    const SDL_Color white{255, 255, 255, 255};
    for (const TextPiece& piece : layout.Pieces) {
        // Spares SDL_ttf the work for pieces that cannot show. A piece wholly above the top is not
        // caught here, but Composite's row range for it is empty.
        if (piece.Utf8.empty() || piece.X >= width || piece.Y >= height || piece.X + piece.Width <= 0) {
            continue;
        }
        TTF_Font* font = _fonts.Font(piece.Face, layout.FontSize);
        if (font == nullptr) {
            continue;
        }
        TextSurfacePtr coverage(TTF_RenderUTF8_Blended(font, piece.Utf8.c_str(), white));
        if (!coverage || coverage->format->format != SDL_PIXELFORMAT_ARGB8888) {
            continue;  // spaces only ("Text has zero width"), or a format SDL_ttf never makes
        }
        // Where SDL requires a lock, the pixels may be read only between lock and unlock.
        const bool mustLock = SDL_MUSTLOCK(coverage.get());
        if (mustLock && SDL_LockSurface(coverage.get()) != 0) {
            continue;
        }
        Composite(*surface, *coverage, piece.X, piece.Y, piece.TextColor);
        if (mustLock) {
            SDL_UnlockSurface(coverage.get());
        }
    }
    return surface;
}

// The surface is only read: it stays the caller's and may be freed once the texture exists.
TextTexturePtr CreateTextTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (renderer == nullptr || surface == nullptr) {
        return nullptr;
    }
    TextTexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface));
    if (!texture) {
        Log::Error(std::string("Text texture not created: ") + SDL_GetError());
        return texture;
    }
    // SDL copies the surface's blend mode to the new texture; setting it here makes the result
    // independent of that.
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace Engine
