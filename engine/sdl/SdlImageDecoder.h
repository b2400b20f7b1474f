#pragma once

#include "engine/render/IImageDecoder.h"

namespace Engine {

// SVG and PNG through SDL_image (its built-in SVG rasterizer draws the
// document at the size its root declares).
class SdlImageDecoder final : public IImageDecoder {
public:
    bool RasterizeSvg(std::string_view svgText, int width, int height, PixelImage& out) const override;
    bool DecodeImage(std::string_view fileBytes, PixelImage& out) const override;
};

}  // namespace Engine
