#pragma once

#include "engine/core/Rect.h"
#include "engine/scene/Component.h"

namespace Engine {

// Keeps the world renderers on its object and below it inside a rectangle of
// the object's local space: nothing of them is drawn outside it, as a board
// shows only the part of a piece that has slid in over its edge. Quads drawn
// upright are cut at the edge, their texture with them; quads drawn rotated,
// and meshes, are left out only when they lie wholly outside, and a particle
// once its centre has left. The nearest clip above a renderer is the one that
// holds.
class ClipRect final : public Component {
public:
    const Rect& LocalRect() const { return _localRect; }
    void SetLocalRect(Rect rect) { _localRect = rect; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Rect _localRect;
};

}  // namespace Engine
