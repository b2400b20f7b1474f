#pragma once

#include "common/windows/IUIRoot.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <map>
#include <string>

namespace Engine {
class Camera;
class GameObject;
}  // namespace Engine

namespace Tessera::UI {

class UISpinner;

// On the root of the user interface: its cameras by object name, the canvas
// object the window layers go under, and a busy notice.
class UIRoot final : public Engine::Component, public Common::IUIRoot {
public:
    void Setup(Engine::GameObject& main, Engine::GameObject* mask, UISpinner* spinner);

    void AttachLayers(Engine::GameObject& layers) override;

    // The camera on the object of that name below the root, or null.
    Engine::Camera* GetCamera(const std::string& name) const;
    void EnableCamera(const std::string& name, bool isEnabled);
    std::size_t CameraCount() const { return _cameras.size(); }
    Engine::GameObject* Main() const { return _main.Get(); }
    void ShowSpinner(std::string text);
    void HideSpinner();

protected:
    // Hides the spinner and maps the cameras once the template is built.
    void Start() override;

private:
    void MapCameras();

    std::map<std::string, Engine::Handle<Engine::Camera>> _cameras;
    Engine::Handle<Engine::GameObject> _main;
    Engine::Handle<Engine::GameObject> _mask;
    Engine::Handle<UISpinner> _spinner;
};

}  // namespace Tessera::UI
