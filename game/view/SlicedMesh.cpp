/*
 * Builds a grid of four by four vertices, cut into nine cells, so that a textured rectangle can
 * change size while its corners keep theirs. Each setter stores one measure and goes through
 * Rebuild, which finds the renderer, gives it a mesh if it has none and lets the static Build fill
 * that mesh.
 */
#include "game/view/SlicedMesh.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

#include <memory>
#include <vector>

namespace Tessera::View {

void SlicedMesh::SetBorder(float border) {
    _b = border;
    Rebuild();
}

void SlicedMesh::SetWidth(float width) {
    _w = width;
    Rebuild();
}

void SlicedMesh::SetHeight(float height) {
    _h = height;
    Rebuild();
}

void SlicedMesh::SetMargin(float margin) {
    _m = margin;
    Rebuild();
}

void SlicedMesh::Build(Engine::Mesh& mesh, float border, float width, float height, float margin) {
    // With border 0.1 and width 2 the columns stand at 0, 0.1, 1.9 and 2, while margin 0.4 puts
    // their texture coordinates at 0, 0.4, 0.6 and 1.
    const float xs[4] = {0.0F, border, width - border, width};
    const float ys[4] = {0.0F, border, height - border, height};
    const float uvs[4] = {0.0F, margin, 1.0F - margin, 1.0F};
    std::vector<Engine::Vector3> vertices;
    std::vector<Engine::Vector2> uv;
    vertices.reserve(VertexCount);
    uv.reserve(VertexCount);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            vertices.push_back({xs[column], ys[row], 0.0F});
            uv.push_back({uvs[column], uvs[row]});
        }
    }
    std::vector<int> triangles;
    triangles.reserve(IndexCount);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const int corner = row * 4 + column;
            // Vertices are stored row by row, so the next row's neighbour is 4 further on: cell 0
            // gives 0, 4, 5 and 0, 5, 1.
            triangles.insert(triangles.end(), {corner, corner + 4, corner + 5, corner, corner + 5, corner + 1});
        }
    }
    mesh.SetVertices(std::move(vertices));
    mesh.SetUv(std::move(uv));
    mesh.SetTriangles(std::move(triangles));
}

bool SlicedMesh::Rebuild() {
    auto* renderer = GetGameObject().GetComponent<Engine::MeshRenderer>();
    if (!renderer) {
        return false;
    }
    if (!renderer->GetMesh()) {
        renderer->SetMesh(std::make_shared<Engine::Mesh>());
    }
    Build(*renderer->GetMesh(), _b, _w, _h, _m);
    return true;
}

}  // namespace Tessera::View
