#pragma once

#include "common/windows/BaseView.h"
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <string>

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace Tessera::UI {

// The game window's screen over the board: the safe-area container the HUD
// is placed in, the frost frame shown while the spawn timer is frozen, and a
// place for extra buttons. It raises Tick on every frame.
class UIGameView final : public Common::BaseView {
public:
    using ButtonFactory = std::function<Engine::Button&(Engine::GameObject& parent)>;

    struct Parts {
        Engine::GameObject* SafeArea = nullptr;
        Engine::GameObject* FreezonFrame = nullptr;
        ButtonFactory Template;
        Engine::GameObject* ExtraButtonsParent = nullptr;
    };

    void SetParts(Parts parts);

    Engine::GameObject* SafeArea() const { return _safeArea.Get(); }
    void ShowFrost(bool isShown);
    bool IsFrostShown() const;
    // A button like the template's, captioned text; null without a template.
    Engine::Button* AddButton(const std::string& captionId);

    Engine::Event<> Tick;

protected:
    void Update() override { Tick.Raise(); }

private:
    Engine::Handle<Engine::GameObject> _safeArea;
    Engine::Handle<Engine::GameObject> _freezonFrame;
    ButtonFactory _template;
    Engine::Handle<Engine::GameObject> _extraButtonsParent;
};

}  // namespace Tessera::UI
