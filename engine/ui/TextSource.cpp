/*
 * Hands a rendered text's pixels to the renderer: Set swaps the text and its texture key together,
 * and Rasterize copies the surface into an image, resampling when another size is asked for.
 */
#include "engine/ui/TextSource.h"

#include "engine/text/TextRenderer.h"

#include <SDL.h>

#include <cstring>

namespace Engine {

void TextSource::Set(std::shared_ptr<const RenderedText> text) {
    _text = std::move(text);
    _key = NewTextureKey();
}

bool TextSource::Rasterize(int width, int height, PixelImage& out) const {
    if (!_text || !_text->Surface || width <= 0 || height <= 0) {
        return false;
    }
    SDL_Surface* surface = _text->Surface.get();
    // Other formats are refused because the copy below assumes 4 bytes per pixel.
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888 || surface->w <= 0 || surface->h <= 0) {
        return false;
    }
    PixelImage own;
    own.Resize(surface->w, surface->h);
    if (SDL_LockSurface(surface) != 0) {
        return false;
    }
    // Copied row by row, since the pitch may be larger than width * 4.
    for (int y = 0; y < surface->h; ++y) {
        std::memcpy(&own.At(0, y), static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch,
                    static_cast<std::size_t>(surface->w) * 4U);
    }
    SDL_UnlockSurface(surface);
    out = width == own.Width && height == own.Height ? std::move(own) : ResizeBilinear(own, width, height);
    return !out.IsEmpty();
}

}  // namespace Engine
