/*
 * Turns the pointer's world position into a fraction of the strip, raised through Moved on a press
 * or drag and through Released when the finger lifts.
 */
#include "game/ui/ScrubBar.h"

#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Tessera::UI {

void ScrubBar::OnPointerDown(const Engine::PointerEventData& data) {
    Moved.Raise(FractionAt(data.WorldPosition.X));
}

void ScrubBar::OnPointerDrag(const Engine::PointerEventData& data) {
    Moved.Raise(FractionAt(data.WorldPosition.X));
}

void ScrubBar::OnPointerUp(const Engine::PointerEventData& data) {
    if (!data.IsCanceled) {
        Released.Raise(FractionAt(data.WorldPosition.X));
    }
}

float ScrubBar::FractionAt(float worldX) const {
    const auto* rect = GetGameObject().GetComponent<Engine::RectTransform>();
    // Without a RectTransform the width counts as 0, and the check below answers 0 instead of
    // dividing by it.
    const float width = rect ? rect->Size().X * Engine::RenderWorld::WorldMatrix(GetGameObject()).A : 0.0F;
    if (width <= 0.0F) {
        return 0.0F;
    }
    // A strip 200 wide centred at 300 has its left edge at 200: worldX 250 gives 0.25, and 450 is
    // held to 1.
    const float left = GetGameObject().GetTransform().Position().X - width / 2.0F;
    return std::clamp((worldX - left) / width, 0.0F, 1.0F);
}

}  // namespace Tessera::UI
