#pragma once

#include "common/windows/Window.h"
#include "engine/core/CompositeSubscription.h"
#include "engine/scene/Handle.h"
#include "game/ui/UISettingsView.h"

namespace Tessera::Profile {
class IGameSettings;
}

namespace Tessera::UI {

// The settings, from the main menu and the pause. A switch takes effect at
// once and is remembered with the profile; the language opens its own window.
class UISettingsController final : public Common::Window {
public:
    // The settings outlive the window.
    UISettingsController(const Common::UIAggregator& aggregator, Profile::IGameSettings& settings);

protected:
    void OnInitialize(const std::shared_ptr<const Common::BaseWindowModel>& model) override;
    void OnClose() override;

private:
    void Toggle(UISettingsView::Setting setting);
    void Redraw();

    Profile::IGameSettings& _settings;
    Engine::Handle<UISettingsView> _view;
    Engine::CompositeSubscription _viewEvents;
};

}  // namespace Tessera::UI
