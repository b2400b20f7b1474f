#pragma once

#include "engine/render/IDrawable.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace Engine {

class RenderWorld;

// The base of the world's drawables (sprites, meshes, particles): drawn by the
// main camera in order of SortingOrder, then back to front by z (larger z is
// farther from the camera), then in creation order.
class Renderer : public Component, public IDrawable {
public:
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

protected:
    // Subclasses that override these call them.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderWorld;

    int _sortingOrder = 0;
    RenderWorld* _world = nullptr;         // where it is registered, while enabled
    std::int64_t _drawnByLayerFrame = -1;  // a canvas above it drew it this frame
};

}  // namespace Engine
