#pragma once

#include "engine/render/ITextureSource.h"

#include <memory>

namespace Engine {

struct RenderedText;

// A rendered text as something the renderer can draw: its pixels at their own
// size (stretched when another size is asked for, as while the label scales).
class TextSource final : public ITextureSource {
public:
    const RenderedText* Current() const { return _text.get(); }
    // A new text gets a new texture key.
    void Set(std::shared_ptr<const RenderedText> text);

    std::uint64_t TextureKey() const override { return _key; }
    bool Rasterize(int width, int height, PixelImage& out) const override;

private:
    std::shared_ptr<const RenderedText> _text;
    std::uint64_t _key = 0;
};

}  // namespace Engine
