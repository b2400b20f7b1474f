#pragma once

#include "engine/core/Event.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"

namespace Tessera::UI {

// A strip a finger presses and slides along to choose a moment: each place
// is told as the fraction (0 at the left edge, 1 at the right) of the strip's
// width where the finger is. Its object needs a RectTransform and a graphic
// that takes the pointer.
class ScrubBar final : public Engine::Component,
                       public Engine::IPointerDownHandler,
                       public Engine::IPointerDragHandler,
                       public Engine::IPointerUpHandler {
public:
    // The finger is down at that fraction, or moved there.
    Engine::Event<float> Moved;
    // The finger let go there: the moment chosen. A cancelled touch chooses nothing.
    Engine::Event<float> Released;

    void OnPointerDown(const Engine::PointerEventData& data) override;
    void OnPointerDrag(const Engine::PointerEventData& data) override;
    void OnPointerUp(const Engine::PointerEventData& data) override;

    // The fraction of the strip's width at that world position, held to 0..1.
    float FractionAt(float worldX) const;
};

}  // namespace Tessera::UI
