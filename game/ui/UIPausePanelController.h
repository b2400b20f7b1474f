#pragma once

#include "common/windows/Window.h"
#include "engine/core/CompositeSubscription.h"
#include "engine/scene/Handle.h"
#include "game/ui/UIPausePanelView.h"

namespace Tessera::Profile {
class IGameSettings;
}

namespace Tessera::UI {

// The pause during play. However it closes, the game resumes
// (PauseMessage(false)); home leaves first and restart closes first, so the
// play state has left before the resume, or has resumed before the restart;
// the hint closes first too, and the coach's hand shows on the resumed game.
class UIPausePanelController final : public Common::Window {
public:
    // The settings outlive the window.
    UIPausePanelController(const Common::UIAggregator& aggregator, Profile::IGameSettings& settings);

protected:
    void OnInitialize(const std::shared_ptr<const Common::BaseWindowModel>& model) override;
    void OnClose() override;

private:
    void Redraw();

    Profile::IGameSettings& _settings;
    Engine::Handle<UIPausePanelView> _view;
    Engine::CompositeSubscription _viewEvents;
};

}  // namespace Tessera::UI
