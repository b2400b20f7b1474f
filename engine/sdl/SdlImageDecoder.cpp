/*
 * Turns SVG text or encoded image bytes into 32-bit ARGB pixels through SDL_image. Both entry
 * points check their sizes, wrap the caller's bytes in a read-only SDL stream without copying
 * them, and decode to an SDL surface. CopyOut then converts that surface, copies it out and frees
 * it. Nothing is kept between calls.
 */
#include "engine/sdl/SdlImageDecoder.h"

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace Engine {

namespace {

// Copies a decoded surface into pixels of exactly width × height (the
// rasterizer rounds sizes up, so a pixel row or column may be cut or padded).
bool CopyOut(SDL_Surface* decoded, int width, int height, PixelImage& out) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    // The decoded surface is given up here even when the conversion failed, so callers must not
    // touch it afterwards.
    SDL_FreeSurface(decoded);
    if (!converted) {
        Log::Error(std::string("Image conversion failed: ") + SDL_GetError());
        return false;
    }
    // DecodeImage passes 0 × 0 to ask for the picture's own size.
    if (width <= 0 || height <= 0) {
        width = converted->w;
        height = converted->h;
    }
    out.Resize(width, height);
    const int rows = std::min(height, converted->h);
    const int columns = std::min(width, converted->w);
    if (SDL_LockSurface(converted) == 0) {
        for (int y = 0; y < rows; ++y) {
            // Rows are found through the pitch, which may be wider than width × 4 bytes.
            const auto* source =
                reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(converted->pixels) + y * converted->pitch);
            std::memcpy(&out.At(0, y), source, static_cast<std::size_t>(columns) * sizeof(std::uint32_t));
        }
        SDL_UnlockSurface(converted);
    }
    SDL_FreeSurface(converted);
    return true;
}

}  // namespace

bool SdlImageDecoder::RasterizeSvg(std::string_view svgText, int width, int height, PixelImage& out) const {
    // SDL_RWFromConstMem takes its length as an int, hence the INT_MAX limit.
    if (width <= 0 || height <= 0 || width > DrawList::MaxRasterSize || height > DrawList::MaxRasterSize || svgText.size() > INT_MAX) {
        return false;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(svgText.data(), static_cast<int>(svgText.size()));
    if (!stream) {
        return false;
    }
    SDL_Surface* decoded = IMG_LoadSizedSVG_RW(stream, width, height);
    // The sized SVG loader leaves the stream open, so it is closed here before the result is
    // looked at.
    SDL_RWclose(stream);
    if (!decoded) {
        Log::Error(std::string("SVG could not be drawn: ") + IMG_GetError());
        return false;
    }
    return CopyOut(decoded, width, height, out);
}

bool SdlImageDecoder::DecodeImage(std::string_view fileBytes, PixelImage& out) const {
    if (fileBytes.empty() || fileBytes.size() > INT_MAX) {
        return false;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(fileBytes.data(), static_cast<int>(fileBytes.size()));
    if (!stream) {
        return false;
    }
    // The 1 makes SDL_image close the stream, on failure as well.
    SDL_Surface* decoded = IMG_Load_RW(stream, 1);
    if (!decoded) {
        Log::Error(std::string("Image could not be read: ") + IMG_GetError());
        return false;
    }
    if (decoded->w > DrawList::MaxRasterSize || decoded->h > DrawList::MaxRasterSize) {
        SDL_FreeSurface(decoded);
        Log::Error("Image too large to draw");
        return false;
    }
    return CopyOut(decoded, 0, 0, out);
}

}  // namespace Engine
