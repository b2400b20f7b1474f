#include "game/view/UISkinElement.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace Tessera::View {

void UISkinElement::UpdateSkin(const ColorByUid& getColorByUid) {
    if (!getColorByUid) {
        return;
    }
    const Engine::Color color = getColorByUid(_skinUid);
    // Images and labels are both graphics; a sprite in the world takes the colour as well.
    for (std::size_t i = 0; i < GetGameObject().ComponentCount(); ++i) {
        Engine::Component& component = GetGameObject().ComponentAt(i);
        if (component.IsDestroyed()) {
            continue;
        }
        if (auto* graphic = dynamic_cast<Engine::Graphic*>(&component)) {
            graphic->SetColor(color);
        } else if (auto* sprite = dynamic_cast<Engine::SpriteRenderer*>(&component)) {
            sprite->SetColor(color);
        }
    }
}

}  // namespace Tessera::View
