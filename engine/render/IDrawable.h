#pragma once

namespace Engine {

struct DrawContext;

// A component that puts pixels on screen. World renderers are drawn by the
// main camera in sorting order; anything below a canvas is drawn by that
// canvas, in hierarchy order, above the world.
class IDrawable {
public:
    virtual ~IDrawable() = default;

    virtual void Draw(const DrawContext& context) const = 0;
};

}  // namespace Engine
