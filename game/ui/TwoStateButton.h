#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"

#include <memory>

namespace Tessera::UI {

// An image button with two faces (sound on and off, music on and off): the
// window decides the state, the button only shows it.
class TwoStateButton final : public Engine::Component {
public:
    const std::shared_ptr<Engine::Sprite>& OffSprite() const { return _offSprite; }
    void SetOffSprite(std::shared_ptr<Engine::Sprite> sprite) { _offSprite = std::move(sprite); }
    const std::shared_ptr<Engine::Sprite>& OnSprite() const { return _onSprite; }
    void SetOnSprite(std::shared_ptr<Engine::Sprite> sprite) { _onSprite = std::move(sprite); }

    // Shows the on face when isOn, the off face otherwise. Without an image on
    // the object there is nothing to show.
    void Switch(bool isOn);

protected:
    void Awake() override;

private:
    Engine::Image* FindImage();

    Engine::Handle<Engine::Image> _image;
    std::shared_ptr<Engine::Sprite> _offSprite;
    std::shared_ptr<Engine::Sprite> _onSprite;
};

}  // namespace Tessera::UI
