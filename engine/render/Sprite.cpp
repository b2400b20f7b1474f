/*
 * Builds sprites from SVG text or from pixels and renders them at a requested size. Both factories
 * answer unusable input with a logged error and a null pointer. A finished sprite holds either a
 * parsed document and a decoder or a bitmap, and Rasterize chooses its path by which one is there.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Log.h"
#include "engine/render/IImageDecoder.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

SpriteSettings Sanitized(SpriteSettings settings) {
    // WorldSize divides by this value, so zero, negative, infinite and NaN values fall back to the
    // default.
    if (!std::isfinite(settings.PixelsPerUnit) || settings.PixelsPerUnit <= 0.0F) {
        settings.PixelsPerUnit = 100.0F;
    }
    if (!std::isfinite(settings.Pivot.X) || !std::isfinite(settings.Pivot.Y)) {
        settings.Pivot = {0.5F, 0.5F};
    }
    for (float* edge : {&settings.Border.Left, &settings.Border.Bottom, &settings.Border.Right, &settings.Border.Top}) {
        *edge = std::isfinite(*edge) ? std::max(*edge, 0.0F) : 0.0F;
    }
    return settings;
}

}  // namespace

Sprite::Sprite(PassKey, std::string name, SpriteSettings settings)
    : _name(std::move(name)), _settings(Sanitized(settings)), _key(NewTextureKey()) {}

std::shared_ptr<Sprite> Sprite::FromSvg(std::string name, std::string svgText, const IImageDecoder& decoder, SpriteSettings settings) {
    auto document = SvgDocument::Parse(std::move(svgText));
    if (!document) {
        Log::Error("Sprite \"" + name + "\" is not an SVG document");
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>(PassKey{}, std::move(name), settings);
    // Read before the document is moved into the sprite.
    sprite->_pixelSize = document->Size();
    sprite->_svg = std::move(document);
    // Only the address is kept, so the decoder must outlive the sprite.
    sprite->_decoder = &decoder;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromPixels(std::string name, PixelImage pixels, SpriteSettings settings) {
    if (pixels.IsEmpty()) {
        Log::Error("Sprite \"" + name + "\" has no pixels");
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>(PassKey{}, std::move(name), settings);
    sprite->_pixelSize = {static_cast<float>(pixels.Width), static_cast<float>(pixels.Height)};
    sprite->_pixels = std::move(pixels);
    return sprite;
}

bool Sprite::Rasterize(int width, int height, PixelImage& out) const {
    if (width <= 0 || height <= 0) {
        return false;
    }
    if (_svg) {
        return _decoder && _decoder->RasterizeSvg(_svg->SizedText(width, height), width, height, out);
    }
    // At its own size the bitmap is copied exactly, without resampling.
    if (width == _pixels.Width && height == _pixels.Height) {
        out = _pixels;
        return true;
    }
    out = ResizeBilinear(_pixels, width, height);
    // An empty result from the resize is reported as failure.
    return !out.IsEmpty();
}

}  // namespace Engine
