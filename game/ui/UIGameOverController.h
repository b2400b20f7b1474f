#pragma once

#include "common/windows/Window.h"
#include "engine/core/CompositeSubscription.h"
#include "game/ui/UIGameOverView.h"

#include <memory>
#include <string>

namespace Tessera::Ads {
class IAdsManager;
}
namespace Tessera::Configs {
class IGamePlayConfig;
}
namespace Tessera::Profile {
class IUserProfile;
}
namespace UI::Model {
class GameOverUIModel;
}

namespace Tessera::UI {

// The end of a lost game: how far it came, then home or restart. From the
// configured level on an interstitial comes first; the play state hears the
// choice (GameOverMessage) only once it is over, and always hears it.
class UIGameOverController final : public Common::Window {
public:
    // Everything given outlives the window.
    UIGameOverController(const Common::UIAggregator& aggregator, Profile::IUserProfile& profile, Ads::IAdsManager& adsManager,
                         const Configs::IGamePlayConfig& gamePlayConfig);

protected:
    void OnInitialize(const std::shared_ptr<const Common::BaseWindowModel>& model) override;
    void OnClose() override;

private:
    void Choose(const std::string& placement, bool isRestart);

    Ads::IAdsManager& _adsManager;
    Profile::IUserProfile& _profile;
    const Configs::IGamePlayConfig& _gamePlayConfig;
    Engine::CompositeSubscription _viewEvents;
};

}  // namespace Tessera::UI
