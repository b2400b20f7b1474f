/*
 * Turns pointer presses into a scale change: the press remembers a scale and sets the content to a
 * fraction of it, and the release writes the remembered scale back.
 */
#include "game/ui/ButtonScale.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"

namespace Tessera::UI {

void ButtonScale::SetContentSprite(Engine::GameObject* content) {
    _contentSprite = Engine::HandleOf(content);
}

Engine::GameObject& ButtonScale::Content() const {
    Engine::GameObject* content = _contentSprite.Get();
    return content ? *content : GetGameObject();
}

bool ButtonScale::IsButtonEnabled() const {
    const auto* button = GetGameObject().GetComponent<Engine::Selectable>();
    // Without a button the component is plain press feedback.
    return !button || (button->IsEnabled() && button->IsInteractable());
}

void ButtonScale::OnPointerDown(const Engine::PointerEventData&) {
    // Taken before the enabled check, so a release after an ignored press also has a fresh value.
    _startScale = GetTransform().LocalScale();
    if (IsButtonEnabled()) {
        Content().GetTransform().SetLocalScale(_startScale * _scaleTo);
    }
}

void ButtonScale::OnPointerUp(const Engine::PointerEventData&) {
    Content().GetTransform().SetLocalScale(_startScale);
}

}  // namespace Tessera::UI
