#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <vector>

namespace Engine {

// Triangles in an object's space, with texture coordinates (origin at the
// texture's bottom left) and optional vertex colours. Only x and y of the
// vertices are drawn; z is kept for code that builds meshes in three
// dimensions.
class Mesh final {
public:
    const std::vector<Vector3>& Vertices() const { return _vertices; }
    void SetVertices(std::vector<Vector3> vertices) { _vertices = std::move(vertices); }
    const std::vector<Vector2>& Uv() const { return _uv; }
    void SetUv(std::vector<Vector2> uv) { _uv = std::move(uv); }
    const std::vector<Color>& Colors() const { return _colors; }
    void SetColors(std::vector<Color> colors) { _colors = std::move(colors); }
    // Three vertex indices per triangle; a triangle naming a vertex that does not exist is not drawn.
    const std::vector<int>& Triangles() const { return _triangles; }
    void SetTriangles(std::vector<int> triangles) { _triangles = std::move(triangles); }
    void Clear();

private:
    std::vector<Vector3> _vertices;
    std::vector<Vector2> _uv;
    std::vector<Color> _colors;
    std::vector<int> _triangles;
};

}  // namespace Engine
