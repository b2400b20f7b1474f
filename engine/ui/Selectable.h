#pragma once

#include "engine/core/Color.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Engine {

class Graphic;

// The shared part of buttons and toggles: whether they react, whether they are
// held down, and the shade their target graphic takes for each state.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    struct ColorBlock {
        Color Normal = Color::White();
        Color Pressed = Color::FromRgba8(200, 200, 200);
        Color Disabled = Color::FromRgba8(200, 200, 200, 128);
    };

    // False also when a canvas group above is not interactable.
    bool IsInteractable() const;
    void SetInteractable(bool interactable);
    bool IsPressed() const { return _isPressed; }

    // The graphic that shows the state; by default the first graphic on the object.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateShade();

private:
    bool _isInteractable = true;
    bool _isPressed = false;
    bool _hasExplicitTarget = false;
    Handle<Graphic> _target;
    ColorBlock _colors;
};

}  // namespace Engine
