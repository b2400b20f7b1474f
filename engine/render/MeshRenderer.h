#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace Engine {

// Draws a mesh with a sprite as its material's texture (none: solid colour).
// The material's texture scale and offset map the mesh's UVs (uv × scale +
// offset); the result is clamped to the texture.
class MeshRenderer final : public Renderer {
public:
    const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }
    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { _color.A = alpha; }
    Vector2 TextureScale() const { return _textureScale; }
    void SetTextureScale(Vector2 scale) { _textureScale = scale; }
    Vector2 TextureOffset() const { return _textureOffset; }
    void SetTextureOffset(Vector2 offset) { _textureOffset = offset; }

    void Draw(const DrawContext& context) const override;

private:
    std::shared_ptr<Mesh> _mesh;
    std::shared_ptr<Sprite> _sprite;
    Color _color = Color::White();
    Vector2 _textureScale{1.0F, 1.0F};
    Vector2 _textureOffset{0.0F, 0.0F};
};

}  // namespace Engine
