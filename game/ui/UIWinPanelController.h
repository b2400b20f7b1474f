#pragma once

#include "common/windows/Window.h"
#include "engine/core/CompositeSubscription.h"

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
class LevelUpUIModel;
}

namespace Tessera::UI {

// A stage level won: the panel shows the reward (already in the
// inventory) and offers it once more for a video. Either way play goes on
// with ContinueGameRecord; the stage state closes the panel then.
class UIWinPanelController final : public Common::Window {
public:
    // Everything given outlives the window.
    UIWinPanelController(const Common::UIAggregator& aggregator, Profile::IUserProfile& profile, Ads::IAdsManager& adsManager,
                         const Configs::IGamePlayConfig& gamePlayConfig);

protected:
    void OnInitialize(const std::shared_ptr<const Common::BaseWindowModel>& model) override;
    void OnClose() override;

private:
    void OnRewardVideo(bool isSuccess);
    // The icon of a reward the panel knows (the boosters), or empty.
    std::string IconOf(const std::string& uid) const;

    std::shared_ptr<const ::UI::Model::LevelUpUIModel> _model;
    Ads::IAdsManager& _adsManager;
    Profile::IUserProfile& _profile;
    const Configs::IGamePlayConfig& _gamePlayConfig;
    Engine::CompositeSubscription _viewEvents;
};

}  // namespace Tessera::UI
