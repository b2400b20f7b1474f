#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Graphic;

// An on/off switch: a click flips it. Its mark graphic is shown while it is on.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return _isOn; }
    // Raises OnValueChanged when the state changes.
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);
    Graphic* Mark() const;
    void SetMark(Graphic* mark);

    Event<bool> OnValueChanged;

    void OnPointerClick(const PointerEventData& data) override;

private:
    void ShowMark();

    bool _isOn = false;
    Handle<Graphic> _mark;
};

}  // namespace Engine
