#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace Engine {

// Draws a sprite at its object's place in the world: sprite size in world
// units times the object's scale, around the sprite's pivot, tinted by a
// colour. A material texture scale and offset repeat the picture across the
// sprite (uv × scale + offset), which is how a stretched line keeps its pattern.
class SpriteRenderer final : public Renderer {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { _color.A = alpha; }

    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    Vector2 TextureScale() const { return _textureScale; }
    void SetTextureScale(Vector2 scale) { _textureScale = scale; }
    Vector2 TextureOffset() const { return _textureOffset; }
    void SetTextureOffset(Vector2 offset) { _textureOffset = offset; }

    // The sprite's rectangle in the object's space (empty without a sprite).
    Rect LocalBounds() const;

    void Draw(const DrawContext& context) const override;

    // Repeats beyond this many per axis are drawn as this many: a runaway scale must not flood a frame.
    static constexpr int MaxRepeats = 256;

private:
    std::shared_ptr<Sprite> _sprite;
    Color _color = Color::White();
    bool _flipX = false;
    bool _flipY = false;
    Vector2 _textureScale{1.0F, 1.0F};
    Vector2 _textureOffset{0.0F, 0.0F};
};

}  // namespace Engine
