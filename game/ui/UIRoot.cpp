/*
 * Holds the root objects of the user interface: the parent for window layers, the cameras by name
 * and the spinner. Setup stores the handles and must run before AttachLayers, which needs the main
 * object. Cameras are looked up through a map that Setup and Start both rebuild.
 */
#include "game/ui/UIRoot.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/ui/UISpinner.h"

#include <vector>

namespace Tessera::UI {

void UIRoot::Setup(Engine::GameObject& main, Engine::GameObject* mask, UISpinner* spinner) {
    _main = main.GetHandle();
    _mask = Engine::HandleOf(mask);
    _spinner = spinner ? spinner->GetHandle<UISpinner>() : Engine::Handle<UISpinner>();
    HideSpinner();
    MapCameras();
}

void UIRoot::Start() {
    HideSpinner();
    // Mapped again here to pick up cameras added under the root since Setup.
    MapCameras();
}

void UIRoot::MapCameras() {
    _cameras.clear();
    std::vector<Engine::Camera*> cameras;
    GetGameObject().GetComponentsInChildren<Engine::Camera>(cameras, true);
    for (Engine::Camera* camera : cameras) {
        // The first camera found under a name is kept; later ones with the same name are ignored.
        _cameras.try_emplace(camera->GetGameObject().Name(), camera->GetHandle<Engine::Camera>());
    }
}

void UIRoot::AttachLayers(Engine::GameObject& layers) {
    Engine::GameObject* main = _main.Get();
    if (!main) {
        Engine::Log::Error("The user interface root has no main object for the layers");
        return;
    }
    layers.SetParent(main, false);
}

Engine::Camera* UIRoot::GetCamera(const std::string& name) const {
    const auto found = _cameras.find(name);
    // Null means either an unknown name or a camera that has been destroyed since it was mapped.
    // EnableCamera logs the same error for both.
    return found == _cameras.end() ? nullptr : found->second.Get();
}

void UIRoot::EnableCamera(const std::string& name, bool isEnabled) {
    if (Engine::Camera* camera = GetCamera(name)) {
        camera->SetEnabled(isEnabled);
    } else {
        Engine::Log::Error("Invalid camera tag " + name);
    }
}

void UIRoot::ShowSpinner(std::string text) {
    // Without a spinner, or once it is destroyed, showing and hiding do nothing.
    if (UISpinner* spinner = _spinner.Get()) {
        spinner->Show(std::move(text));
    }
}

void UIRoot::HideSpinner() {
    if (UISpinner* spinner = _spinner.Get()) {
        spinner->Hide();
    }
}

}  // namespace Tessera::UI
