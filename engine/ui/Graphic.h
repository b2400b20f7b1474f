#pragma once

#include "engine/core/Color.h"
#include "engine/render/IDrawable.h"
#include "engine/scene/Component.h"

namespace Engine {

// A drawn user-interface element: fills its object's rectangle below a canvas.
class Graphic : public Component, public IDrawable {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { _color.A = alpha; }
    // Whether the element takes the pointer (and so hides what lies behind it).
    bool IsRaycastTarget() const { return _isRaycastTarget; }
    void SetRaycastTarget(bool isTarget) { _isRaycastTarget = isTarget; }
    // A multiplier of the colour that controls own (a button's pressed shade, a toggle's mark).
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }

protected:
    // The colour to draw with: colour times tint.
    Color DrawColor() const { return {_color.R * _tint.R, _color.G * _tint.G, _color.B * _tint.B, _color.A * _tint.A}; }

private:
    Color _color = Color::White();
    Color _tint = Color::White();
    bool _isRaycastTarget = true;
};

}  // namespace Engine
