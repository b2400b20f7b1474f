#pragma once

#include "engine/core/Vector2.h"
#include "engine/render/ITextureSource.h"
#include "engine/render/SvgDocument.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {

class IImageDecoder;

// The edges of a sprite that a sliced image keeps at their size while the middle stretches, in the sprite's pixels.
struct SpriteBorder {
    float Left = 0.0F;
    float Bottom = 0.0F;
    float Right = 0.0F;
    float Top = 0.0F;

    constexpr bool IsEmpty() const { return Left <= 0.0F && Bottom <= 0.0F && Right <= 0.0F && Top <= 0.0F; }
};

struct SpriteSettings {
    float PixelsPerUnit = 100.0F;
    Vector2 Pivot{0.5F, 0.5F};  // 0..1 of the size, from the bottom left
    SpriteBorder Border;
};

// A picture to draw, shared by every renderer and image that shows it. Vector
// sprites (SVG) are rasterized at the size they are drawn, so they stay sharp
// at any scale and density; bitmap sprites are stretched.
class Sprite final : public ITextureSource {
    struct PassKey {};

public:
    // None, with an error line, when the text is not an SVG document.
    static std::shared_ptr<Sprite> FromSvg(std::string name, std::string svgText, const IImageDecoder& decoder,
                                           SpriteSettings settings = {});
    // None, with an error line, for an empty image.
    static std::shared_ptr<Sprite> FromPixels(std::string name, PixelImage pixels, SpriteSettings settings = {});

    Sprite(PassKey, std::string name, SpriteSettings settings);

    const std::string& Name() const { return _name; }
    bool IsVector() const { return _svg.has_value(); }
    // The size the file declares, in pixels.
    Vector2 PixelSize() const { return _pixelSize; }
    float PixelsPerUnit() const { return _settings.PixelsPerUnit; }
    Vector2 Pivot() const { return _settings.Pivot; }
    const SpriteBorder& Border() const { return _settings.Border; }
    // The sprite's size in world units at scale 1.
    Vector2 WorldSize() const { return _pixelSize / _settings.PixelsPerUnit; }

    std::uint64_t TextureKey() const override { return _key; }
    bool Rasterize(int width, int height, PixelImage& out) const override;

private:
    std::string _name;
    SpriteSettings _settings;
    std::optional<SvgDocument> _svg;
    const IImageDecoder* _decoder = nullptr;
    PixelImage _pixels;
    Vector2 _pixelSize;
    std::uint64_t _key;
};

}  // namespace Engine
