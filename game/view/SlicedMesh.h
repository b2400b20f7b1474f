#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Mesh;
}

namespace Tessera::View {

// A nine-sliced rectangle from 0 to (width, height) in its object's space
// for the mesh renderer on the same object: the corners keep their size, the
// edges and the middle stretch. The mesh is rebuilt at start and whenever a
// measure changes.
class SlicedMesh final : public Engine::Component {
public:
    static constexpr int VertexCount = 16;
    static constexpr int IndexCount = 54;

    float Border() const { return _b; }
    void SetBorder(float border);
    float Width() const { return _w; }
    void SetWidth(float width);
    float Height() const { return _h; }
    void SetHeight(float height);
    // How far into the texture the corners reach, 0..0.5 of its size.
    float Margin() const { return _m; }
    void SetMargin(float margin);

    // Fills the mesh renderer's mesh (making one when it has none); false without a mesh renderer.
    bool Rebuild();
    // The grid for the given measures, into mesh.
    static void Build(Engine::Mesh& mesh, float border, float width, float height, float margin);

protected:
    void Start() override { Rebuild(); }

private:
    float _b = 0.1F;
    float _w = 1.0F;
    float _h = 1.0F;
    float _m = 0.4F;
};

}  // namespace Tessera::View
