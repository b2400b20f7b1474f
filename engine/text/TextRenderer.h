#pragma once

#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"

#include <memory>
#include <string_view>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace Engine {

class FontRegistry;

struct TextSurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
struct TextTextureDeleter {
    void operator()(SDL_Texture* texture) const;
};
using TextSurfacePtr = std::unique_ptr<SDL_Surface, TextSurfaceDeleter>;
using TextTexturePtr = std::unique_ptr<SDL_Texture, TextTextureDeleter>;

// A text drawn once: its layout and its pixels.
//
// The surface is SDL_PIXELFORMAT_ARGB8888 with straight (not premultiplied)
// alpha, transparent where there is no ink, Layout().Width x Layout().Height
// pixels: draw it at the box's top-left corner with SDL_BLENDMODE_BLEND.
struct RenderedText {
    TextLayout Layout;
    TextSurfacePtr Surface;
};

// Lays texts out and rasterizes them with the registry's fonts.
class TextRenderer final {
public:
    explicit TextRenderer(FontRegistry& fonts) : _fonts(fonts) {}

    FontRegistry& Fonts() const { return _fonts; }

    TextLayout Layout(std::string_view text, const TextStyle& style, TextBox box) const;
    // Layout and pixels; the surface is null only when SDL cannot allocate it
    // (with an error line).
    RenderedText Render(std::string_view text, const TextStyle& style, TextBox box) const;
    // Draws a layout made by this renderer's fonts.
    TextSurfacePtr Rasterize(const TextLayout& layout) const;

private:
    FontRegistry& _fonts;
};

// Uploads a text surface as a texture that blends its straight alpha
// (SDL_BLENDMODE_BLEND). Null with an error line on failure. The texture
// belongs to the renderer: release it before destroying the renderer.
TextTexturePtr CreateTextTexture(SDL_Renderer* renderer, SDL_Surface* surface);

}  // namespace Engine
