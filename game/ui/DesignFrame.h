#pragma once

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace Tessera::UI {

// The design's rectangle inside its parent: a user-interface object of the
// design's size (750 × 1334 canvas units) scaled as large as it fits in the
// parent's rectangle and centred in it. A view laid out in it lines up with
// the board on any screen, because the camera shows the world's design
// rectangle in the same place (OrthoCameraSize, with the same centre).
// Its object needs a RectTransform; its parent is normally a SafeArea.
class DesignFrame final : public Engine::Component {
public:
    explicit DesignFrame(Engine::Vector2 size = {750.0F, 1334.0F}) : _size(size) {}

    Engine::Vector2 Size() const { return _size; }
    // Scale of the frame in its parent (0 until it was first fitted).
    float Scale() const { return _scale; }

    // Sizes, places and scales the frame for its parent's current rectangle.
    void Fit();

protected:
    void Awake() override { Fit(); }
    void Update() override { Fit(); }

private:
    Engine::Vector2 _size;
    float _scale = 0.0F;
};

}  // namespace Tessera::UI
