#pragma once

#include "common/windows/Window.h"
#include "engine/core/CompositeSubscription.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Handle.h"
#include "game/ui/UIMainMenuView.h"

namespace Tessera::GamePlay {
class IGameMode;
}
namespace Tessera::Profile {
class IGameSettings;
class IUserProfile;
}  // namespace Tessera::Profile
namespace Tessera::Replay {
class IReplayService;
}
namespace Tessera::Tutorial {
class ITutorialService;
}

namespace Tessera::UI {

// The main menu: the player's first screen and the one they come back to.
// It decides nothing: every choice goes out as a message, and the menu
// follows the inventory (the switches, the no-ads purchase) as it changes.
class UIMainMenuController final : public Common::Window {
public:
    static constexpr const char* NoAdsUid = "NoAds";
    static constexpr const char* NoAdsLegacyUid = "noads";

    // Everything given outlives the window.
    UIMainMenuController(const Common::UIAggregator& aggregator, Replay::IReplayService& replayManager, Profile::IGameSettings& settings,
                         Tutorial::ITutorialService& tutorialManager, Profile::IUserProfile& userProfile, bool isQuitOffered);

    UIMainMenuView* MenuView() const { return _view.Get(); }
    // The back key asks, through the message window, whether to quit the game; where quitting is not
    // offered it does nothing.
    bool EscapeClick() override;

protected:
    void OnInitialize(const std::shared_ptr<const Common::BaseWindowModel>& model) override;
    void OnClose() override;

private:
    void Refresh();
    void OnPlayClick(const GamePlay::IGameMode& mode);
    void OnInfoClick();

    Tutorial::ITutorialService& _tutorialManager;
    Profile::IUserProfile& _userProfile;
    Profile::IGameSettings& _settings;
    Engine::Handle<UIMainMenuView> _view;
    Replay::IReplayService& _replayManager;
    bool _isQuitOffered;
    Engine::Subscription _observer;
    Engine::CompositeSubscription _viewEvents;
};

}  // namespace Tessera::UI
