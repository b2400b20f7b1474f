/*
 * Turns a mesh into a single triangle draw: positions drop their z, UVs go through the material's
 * scale and offset, and the context gets both with the mesh's own colours and indices.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"

#include <algorithm>
#include <vector>

namespace Engine {

void Mesh::Clear() {
    _vertices.clear();
    _uv.clear();
    _colors.clear();
    _triangles.clear();
}

void MeshRenderer::Draw(const DrawContext& context) const {
    if (!_mesh || _mesh->Vertices().empty() || _mesh->Triangles().size() < 3) {
        return;
    }
    // Reused between calls to save allocations, so both must be emptied before they are filled.
    thread_local std::vector<Vector2> positions;
    thread_local std::vector<Vector2> uvs;
    positions.clear();
    uvs.clear();
    for (const Vector3& vertex : _mesh->Vertices()) {
        positions.push_back(vertex.XY());
    }
    const auto& meshUv = _mesh->Uv();
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // A vertex without a UV counts as (0, 0) and so lands on the offset.
        const Vector2 uv = i < meshUv.size() ? meshUv[i] : Vector2{};
        uvs.push_back({std::clamp(uv.X * _textureScale.X + _textureOffset.X, 0.0F, 1.0F),
                       std::clamp(uv.Y * _textureScale.Y + _textureOffset.Y, 0.0F, 1.0F)});
    }
    context.DrawTriangles(_sprite.get(), positions, uvs, _mesh->Colors(), _mesh->Triangles(), _color);
}

}  // namespace Engine
