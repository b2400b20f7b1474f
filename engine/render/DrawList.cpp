/*
 * Turns rectangles and meshes in an object's local space into vertices in target pixels and
 * gathers them, in drawing order, into the commands of one frame. DrawContext maps the corners,
 * works out colour, clip and texture size, and hands what is left to its DrawList. Commands point
 * by offset into shared vertex and index arrays, so code that appends to one must keep the others
 * in step. Reset starts a frame, and operator== compares the result with another frame's.
 */
#include "engine/render/DrawList.h"

#include "engine/render/ITextureSource.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {

static_assert(sizeof(DrawCommand) == 48, "DrawCommand must have no padding: lists are compared bytewise");
static_assert(sizeof(DrawVertex) == 20, "DrawVertex must have SDL_Vertex's layout");

namespace {

constexpr float AxisEpsilon = 1e-4F;

// True when the pixel box lies wholly outside the clip (or is not a number).
bool IsOutside(const Rect& clip, float minX, float minY, float maxX, float maxY) {
    // Each test is negated so that a NaN, for which these comparisons are false, counts as
    // outside; a box that merely touches the clip's edge does too.
    return !(maxX > clip.X) || !(minX < clip.X + clip.Width) || !(maxY > clip.Y) || !(minY < clip.Y + clip.Height);
}

int ClampRaster(float size) {
    if (!std::isfinite(size)) {
        return 1;
    }
    return std::clamp(static_cast<int>(std::lround(size)), 1, DrawList::MaxRasterSize);
}

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(channel * 255.0F), 0L, 255L));
}

template <class T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    // An empty vector may have a null data pointer, which memcmp must not be given. Comparing
    // bytes makes 0.0 and -0.0 differ, which costs at most a needless redraw.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace

void ToVertexColor(Color color, float opacity, DrawVertex& vertex) {
    vertex.R = ToByte(color.R);
    vertex.G = ToByte(color.G);
    vertex.B = ToByte(color.B);
    vertex.A = ToByte(color.A * opacity);
}

void DrawList::Reset(int width, int height, Color clearColor) {
    _width = width;
    _height = height;
    _clearColor = clearColor;
    _commands.clear();
    _vertices.clear();
    _indices.clear();
}

std::size_t DrawList::QuadCount() const {
    std::size_t count = 0;
    for (const auto& command : _commands) {
        if (command.IsQuads()) {
            count += command.VertexCount / 4;
        }
    }
    return count;
}

void DrawList::AddQuad(const ITextureSource* source, int rasterWidth, int rasterHeight, const DrawVertex (&corners)[4],
                       bool isAxisAligned) {
    const std::uint64_t key = source ? source->TextureKey() : 0;
    const std::uint32_t flags = isAxisAligned ? DrawCommand::AxisAligned : 0U;
    if (!_commands.empty()) {
        DrawCommand& last = _commands.back();
        // A quad may join only the last command, which keeps the drawing order, and only when that
        // command's vertices end where the array ends, since a command covers one unbroken range.
        // The key is compared as well because a source whose pixels changed hands out a new one.
        if (last.IsQuads() && last.Source == source && last.TextureKey == key && last.RasterWidth == rasterWidth &&
            last.RasterHeight == rasterHeight && last.Flags == flags && last.FirstVertex + last.VertexCount == _vertices.size()) {
            _vertices.insert(_vertices.end(), std::begin(corners), std::end(corners));
            last.VertexCount += 4;
            return;
        }
    }
    DrawCommand command;
    command.Source = source;
    command.TextureKey = key;
    command.RasterWidth = rasterWidth;
    command.RasterHeight = rasterHeight;
    command.FirstVertex = static_cast<std::uint32_t>(_vertices.size());
    command.VertexCount = 4;
    command.Flags = flags;
    _vertices.insert(_vertices.end(), std::begin(corners), std::end(corners));
    _commands.push_back(command);
}

void DrawList::AddTriangles(const ITextureSource* source, int rasterWidth, int rasterHeight, std::span<const DrawVertex> vertices,
                            std::span<const int> indices) {
    if (vertices.empty() || indices.size() < 3) {
        return;
    }
    DrawCommand command;
    command.Source = source;
    command.TextureKey = source ? source->TextureKey() : 0;
    command.RasterWidth = rasterWidth;
    command.RasterHeight = rasterHeight;
    command.FirstVertex = static_cast<std::uint32_t>(_vertices.size());
    command.VertexCount = static_cast<std::uint32_t>(vertices.size());
    command.FirstIndex = static_cast<std::uint32_t>(_indices.size());
    const std::size_t whole = indices.size() - indices.size() % 3;
    for (std::size_t i = 0; i < whole; ++i) {
        // An index outside the vertices would make the renderer read past them; such a triangle is dropped.
        if (i % 3 == 0 &&
            (static_cast<std::size_t>(indices[i]) >= vertices.size() || static_cast<std::size_t>(indices[i + 1]) >= vertices.size() ||
             static_cast<std::size_t>(indices[i + 2]) >= vertices.size() || indices[i] < 0 || indices[i + 1] < 0 || indices[i + 2] < 0)) {
            // Together with the loop's own increment this skips all three indices, so the next
            // pass starts at a triangle again.
            i += 2;
            continue;
        }
        // Indices stay relative to the command's own vertices, not to the whole array, which is
        // why Append can copy them unchanged.
        _indices.push_back(indices[i]);
    }
    command.IndexCount = static_cast<std::uint32_t>(_indices.size()) - command.FirstIndex;
    // An IndexCount of 0 would make the command read as quads. Nothing has been stored by now, as
    // the vertices are added only below, so the list is left as it was.
    if (command.IndexCount == 0) {
        return;
    }
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    _commands.push_back(command);
}

void DrawList::Append(const DrawList& other) {
    // Both offsets are taken before anything is added: a command that began at vertex 4 begins at
    // 24 once it follows 20 vertices.
    const auto vertexBase = static_cast<std::uint32_t>(_vertices.size());
    const auto indexBase = static_cast<std::uint32_t>(_indices.size());
    for (DrawCommand command : other._commands) {
        command.FirstVertex += vertexBase;
        command.FirstIndex += indexBase;
        _commands.push_back(command);
    }
    _vertices.insert(_vertices.end(), other._vertices.begin(), other._vertices.end());
    _indices.insert(_indices.end(), other._indices.begin(), other._indices.end());
}

bool DrawList::operator==(const DrawList& other) const {
    return _width == other._width && _height == other._height && _clearColor == other._clearColor &&
           SameBytes(_commands, other._commands) && SameBytes(_vertices, other._vertices) && SameBytes(_indices, other._indices);
}

void DrawContext::DrawQuad(const ITextureSource* source, Rect local, Rect uv, Color color) const {
    // Written as negations so that NaN sizes are refused too; past this the divisions by the UV
    // size below cannot be by zero.
    if (!(local.Width > 0.0F) || !(local.Height > 0.0F) || !(uv.Width > 0.0F) || !(uv.Height > 0.0F)) {
        return;
    }
    const Vector2 across = ToPixels.ApplyVector({local.Width, 0.0F});
    const Vector2 down = ToPixels.ApplyVector({0.0F, local.Height});
    // The size on screen is scaled up to the whole picture: a quad 100 pixels wide showing a
    // quarter of the texture's width asks for 400.
    DrawQuad(source, local, uv, color, source ? ClampRaster(across.Length() / uv.Width) : 0,
             source ? ClampRaster(down.Length() / uv.Height) : 0);
}

void DrawContext::DrawQuad(const ITextureSource* source, Rect local, Rect uv, Color color, int rasterWidth, int rasterHeight) const {
    if (!(local.Width > 0.0F) || !(local.Height > 0.0F) || !(uv.Width > 0.0F) || !(uv.Height > 0.0F)) {
        return;
    }
    if (source) {
        rasterWidth = std::clamp(rasterWidth, 1, DrawList::MaxRasterSize);
        rasterHeight = std::clamp(rasterHeight, 1, DrawList::MaxRasterSize);
    } else {
        rasterWidth = 0;
        rasterHeight = 0;
    }
    DrawVertex corners[4];
    ToVertexColor(color, Alpha, corners[0]);
    if (corners[0].A == 0) {
        return;
    }
    const Vector2 localCorners[4] = {{local.X, local.Y + local.Height},
                                     {local.X + local.Width, local.Y + local.Height},
                                     {local.X + local.Width, local.Y},
                                     {local.X, local.Y}};
    const Vector2 uvCorners[4] = {{uv.X, uv.Y + uv.Height}, {uv.X + uv.Width, uv.Y + uv.Height}, {uv.X + uv.Width, uv.Y}, {uv.X, uv.Y}};
    // With the bound as first argument, std::min and std::max keep it when the point is NaN, so a
    // quad of NaN corners keeps these infinities and fails the screen test below.
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (int i = 0; i < 4; ++i) {
        const Vector2 p = ToPixels.Apply(localCorners[i]);
        corners[i].X = p.X;
        corners[i].Y = p.Y;
        corners[i].U = uvCorners[i].X;
        // UV rectangles count from the texture's bottom and vertices from its top: a V of 0.25
        // becomes 0.75.
        corners[i].V = 1.0F - uvCorners[i].Y;
        if (i > 0) {
            corners[i].R = corners[0].R;
            corners[i].G = corners[0].G;
            corners[i].B = corners[0].B;
            corners[i].A = corners[0].A;
        }
        minX = std::min(minX, p.X);
        maxX = std::max(maxX, p.X);
        minY = std::min(minY, p.Y);
        maxY = std::max(maxY, p.Y);
    }
    if (!(maxX > 0.0F) || !(maxY > 0.0F) || !(minX < static_cast<float>(List.Width())) || !(minY < static_cast<float>(List.Height()))) {
        return;  // off screen, or not a number
    }
    // D is negative for an upright object because local y points up and pixel y points down; a
    // positive D means it is mirrored.
    const bool isAxisAligned =
        std::abs(ToPixels.B) < AxisEpsilon && std::abs(ToPixels.C) < AxisEpsilon && ToPixels.A > 0.0F && ToPixels.D < 0.0F;
    if (Clip) {
        if (IsOutside(*Clip, minX, minY, maxX, maxY)) {
            return;
        }
        if (isAxisAligned) {
            // Upright, corner 0 is the top left: the edges move in and the texture coordinates with them.
            const float left = std::max(minX, Clip->X);
            const float right = std::min(maxX, Clip->X + Clip->Width);
            const float top = std::max(minY, Clip->Y);
            const float bottom = std::min(maxY, Clip->Y + Clip->Height);
            // Copied before the loop, which overwrites the corners that both lambdas interpolate
            // from. With pixels 0 to 100 mapped to U 0 to 1, a clip starting at 25 moves the left
            // edge to 25 and its U to 0.25.
            const float u0 = corners[0].U;
            const float u1 = corners[1].U;
            const float v0 = corners[0].V;
            const float v1 = corners[3].V;
            const auto u = [&](float x) { return u0 + (u1 - u0) * (x - minX) / (maxX - minX); };
            const auto v = [&](float y) { return v0 + (v1 - v0) * (y - minY) / (maxY - minY); };
            const float xs[4] = {left, right, right, left};
            const float ys[4] = {top, top, bottom, bottom};
            for (int i = 0; i < 4; ++i) {
                corners[i].X = xs[i];
                corners[i].Y = ys[i];
                corners[i].U = u(xs[i]);
                corners[i].V = v(ys[i]);
            }
        }
    }
    // The texture size stays that of the uncut quad, so one sliding under a clip edge goes on
    // using the same texture.
    List.AddQuad(source, rasterWidth, rasterHeight, corners, isAxisAligned);
}

void DrawContext::DrawTriangles(const ITextureSource* source, std::span<const Vector2> positions, std::span<const Vector2> uvs,
                                std::span<const Color> colors, std::span<const int> indices, Color tint) const {
    if (positions.empty() || indices.size() < 3) {
        return;
    }
    std::vector<DrawVertex> vertices(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const Vector2 p = ToPixels.Apply(positions[i]);
        DrawVertex& vertex = vertices[i];
        vertex.X = p.X;
        vertex.Y = p.Y;
        // Both arrays may be shorter than the positions: a vertex without UVs keeps 0, 0, and one
        // without a colour takes the plain tint.
        if (i < uvs.size()) {
            vertex.U = uvs[i].X;
            vertex.V = 1.0F - uvs[i].Y;
        }
        Color color = tint;
        if (i < colors.size()) {
            color = {tint.R * colors[i].R, tint.G * colors[i].G, tint.B * colors[i].B, tint.A * colors[i].A};
        }
        ToVertexColor(color, Alpha, vertex);
    }
    if (Clip) {
        float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
        for (const DrawVertex& vertex : vertices) {
            minX = std::min(minX, vertex.X);
            maxX = std::max(maxX, vertex.X);
            minY = std::min(minY, vertex.Y);
            maxY = std::max(maxY, vertex.Y);
        }
        if (IsOutside(*Clip, minX, minY, maxX, maxY)) {
            return;
        }
    }
    float texelsAcross = 1.0F;
    float texelsDown = 1.0F;
    if (source) {
        // The pixels one unit of U (and of V) covers on screen, at its densest.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const auto a = static_cast<std::size_t>(indices[i]);
            const auto b = static_cast<std::size_t>(indices[i + 1]);
            const auto c = static_cast<std::size_t>(indices[i + 2]);
            // A negative index turns into a huge size_t, so this one test covers both ends;
            // AddTriangles drops the same triangles later.
            if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) {
                continue;
            }
            const Vector2 ta{vertices[b].U - vertices[a].U, vertices[b].V - vertices[a].V};
            const Vector2 tb{vertices[c].U - vertices[a].U, vertices[c].V - vertices[a].V};
            const float det = ta.X * tb.Y - tb.X * ta.Y;
            if (std::abs(det) < 1e-9F) {
                continue;
            }
            const Vector2 pa{vertices[b].X - vertices[a].X, vertices[b].Y - vertices[a].Y};
            const Vector2 pb{vertices[c].X - vertices[a].X, vertices[c].Y - vertices[a].Y};
            // Solves the two edges for the pixel step of one whole U and one whole V. With UV
            // edges (0.5, 0) and (0, 0.5) drawn as (100, 0) and (0, 50), det is 0.25, perU is 200
            // pixels long and perV 100, so this triangle needs a 200 by 100 texture.
            const Vector2 perU = (pa * tb.Y - pb * ta.Y) / det;
            const Vector2 perV = (pb * ta.X - pa * tb.X) / det;
            texelsAcross = std::max(texelsAcross, perU.Length());
            texelsDown = std::max(texelsDown, perV.Length());
        }
    }
    List.AddTriangles(source, source ? ClampRaster(texelsAcross) : 0, source ? ClampRaster(texelsDown) : 0, vertices, indices);
}

}  // namespace Engine
