#pragma once

#include "engine/core/Affine2.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

class ITextureSource;

// One vertex in target pixels (origin top left, y down), laid out as SDL_Vertex
// so the SDL side hands whole arrays over without copying. U and V address the
// texture with the origin at its top left.
struct DrawVertex {
    float X = 0.0F;
    float Y = 0.0F;
    std::uint8_t R = 255;
    std::uint8_t G = 255;
    std::uint8_t B = 255;
    std::uint8_t A = 255;
    float U = 0.0F;
    float V = 0.0F;
};

// A run of geometry sharing one texture. Quads come four vertices each (top
// left, top right, bottom right, bottom left on screen) and need no indices.
struct DrawCommand {
    enum Flag : std::uint32_t {
        // Quads only, none rotated or mirrored: a blit can draw each of them.
        AxisAligned = 1U << 0,
    };

    const ITextureSource* Source = nullptr;  // null: solid colour
    std::uint64_t TextureKey = 0;
    std::int32_t RasterWidth = 0;  // the texture size this geometry wants
    std::int32_t RasterHeight = 0;
    std::uint32_t FirstVertex = 0;
    std::uint32_t VertexCount = 0;
    std::uint32_t FirstIndex = 0;
    std::uint32_t IndexCount = 0;  // 0: quads
    std::uint32_t Flags = 0;
    std::uint32_t Reserved = 0;  // keeps the struct free of padding, so lists compare bytewise

    bool IsQuads() const { return IndexCount == 0; }
};

// Everything one frame draws, in order. Two lists that compare equal draw the
// same pixels, which is how an unchanged frame is recognised and skipped.
class DrawList final {
public:
    // Textures are never rasterized larger than this on a side, whatever a scale asks for.
    static constexpr int MaxRasterSize = 4096;

    void Reset(int width, int height, Color clearColor);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Color ClearColor() const { return _clearColor; }
    const std::vector<DrawCommand>& Commands() const { return _commands; }
    const std::vector<DrawVertex>& Vertices() const { return _vertices; }
    const std::vector<int>& Indices() const { return _indices; }
    std::size_t QuadCount() const;

    // A quad from its four corners (top left, top right, bottom right, bottom
    // left); joins the previous command when it shares the texture.
    void AddQuad(const ITextureSource* source, int rasterWidth, int rasterHeight, const DrawVertex (&corners)[4], bool isAxisAligned);
    // Indexed triangles; indices are relative to the given vertices.
    void AddTriangles(const ITextureSource* source, int rasterWidth, int rasterHeight, std::span<const DrawVertex> vertices,
                      std::span<const int> indices);
    // Another list's commands after this one's (its size and clear colour are ignored).
    void Append(const DrawList& other);

    bool operator==(const DrawList& other) const;

private:
    int _width = 0;
    int _height = 0;
    Color _clearColor = Color::Black();
    std::vector<DrawCommand> _commands;
    std::vector<DrawVertex> _vertices;
    std::vector<int> _indices;
};

// How a drawable reaches the frame: its local space mapped to target pixels,
// the opacity it inherits, and, for user-interface objects, its rectangle.
// Local spaces have y up; UV rectangles have their origin at the texture's
// bottom left, as sprites and meshes are authored.
struct DrawContext {
    DrawList& List;
    Affine2 ToPixels;
    float Alpha = 1.0F;
    Rect LocalRect;            // the object's rectangle in its own space (user interface only)
    std::optional<Rect> Clip;  // target pixels (origin top left): nothing is drawn outside it (see ClipRect)

    // A textured (or, without a source, solid) rectangle. The texture is asked
    // for at the size the whole of it would have on screen, so a partial UV
    // rectangle (a fill, a tile) stays as sharp as the full picture.
    void DrawQuad(const ITextureSource* source, Rect local, Rect uv, Color color) const;
    // The same with the texture size given: pieces of one picture drawn at different stretches (a nine-slice) share one texture.
    void DrawQuad(const ITextureSource* source, Rect local, Rect uv, Color color, int rasterWidth, int rasterHeight) const;
    // Triangles in local space; colours multiply the tint (none: white). The
    // texture is asked for at the size its densest triangle needs.
    void DrawTriangles(const ITextureSource* source, std::span<const Vector2> positions, std::span<const Vector2> uvs,
                       std::span<const Color> colors, std::span<const int> indices, Color tint) const;
};

// 0..1 colour channels to the bytes of a vertex, alpha multiplied by the opacity.
void ToVertexColor(Color color, float opacity, DrawVertex& vertex);

}  // namespace Engine
