#pragma once

#include "engine/core/Vector2.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Engine {
class GameObject;
}

namespace Tessera::UI {

// Press feedback: the content shrinks while the pointer holds the button and
// springs back on release.
class ButtonScale final : public Engine::Component, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
public:
    static constexpr float DefaultScaleTo = 0.9F;

    // The object to scale; the button's own object when unset.
    void SetContentSprite(Engine::GameObject* content);
    float ScaleTo() const { return _scaleTo; }
    void SetScaleTo(float scale) { _scaleTo = scale; }
    // The own object's scale at the last press; zero before the first one.
    Engine::Vector2 StartScale() const { return _startScale; }

    // A button that does not react (disabled, or not interactable) keeps its
    // size on press; the release restores the remembered scale either way.
    void OnPointerDown(const Engine::PointerEventData& data) override;
    void OnPointerUp(const Engine::PointerEventData& data) override;

private:
    Engine::GameObject& Content() const;
    bool IsButtonEnabled() const;

    Engine::Vector2 _startScale{0.0F, 0.0F};
    Engine::Handle<Engine::GameObject> _contentSprite;
    float _scaleTo = DefaultScaleTo;
};

}  // namespace Tessera::UI
