#pragma once

#include "engine/render/PixelImage.h"

#include <string_view>

namespace Engine {

// Turns image files into pixels; the SDL side implements it with SDL_image.
class IImageDecoder {
public:
    virtual ~IImageDecoder() = default;

    // The SVG document rasterized to exactly width × height (stretched to fill);
    // false with an error line when the text is not a drawable SVG.
    virtual bool RasterizeSvg(std::string_view svgText, int width, int height, PixelImage& out) const = 0;
    // A bitmap file (PNG) at its own size; false with an error line when it cannot be read.
    virtual bool DecodeImage(std::string_view fileBytes, PixelImage& out) const = 0;
};

}  // namespace Engine
