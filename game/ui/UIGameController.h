#pragma once

#include "common/windows/Window.h"
#include "engine/core/CompositeSubscription.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Handle.h"
#include "game/configs/LevelsConfig.h"
#include "game/ui/UIGameView.h"
#include "game/ui/UIHudView.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Resources;
}
namespace Tessera::Ads {
class IAdsManager;
}
namespace Tessera::Configs {
class IGamePlayConfig;
}  // namespace Tessera::Configs
namespace Tessera::Profile {
class IGameSettings;
class IUserProfile;
}  // namespace Tessera::Profile
namespace Tessera::Replay {
class IReplayService;
}
namespace Tessera::Tutorial {
class ITutorialService;
class UITutorial;
}  // namespace Tessera::Tutorial
namespace UI::Model {
class GameWindowModel;
}

namespace Tessera::UI {

// The game window over the board for a whole play session: it shows the
// HUD, keeps it up to date from the inventory, the spawn timer and the
// freeze booster, and turns the HUD's buttons into messages for the play
// session. The back key pauses, as the pause button does. During the
// tutorial it hosts the tutorial's overlay: it moves the hand along the cells
// the tutorial asks for, and the overlay's skip button completes the
// tutorial; outside it, and once it is complete, the overlay is hidden.
class UIGameController final : public Common::Window {
public:
    // Boosters' availability is asked at most this often (seconds of game time).
    static constexpr double ToolsRefreshSeconds = 1.0;

    // Everything given outlives the window; the level table is the one the play sessions use.
    UIGameController(const Common::UIAggregator& aggregator, Replay::IReplayService& replayManager, Profile::IUserProfile& userProfile,
                     Ads::IAdsManager& adsManager, Tutorial::ITutorialService& tutorialManager,
                     const Configs::IGamePlayConfig& gamePlayConfig, std::shared_ptr<const Configs::LevelsConfig> levels,
                     Profile::IGameSettings& settings);
    ~UIGameController() override;

    bool EscapeClick() override;

    UIHudView* Hud() const { return _hud.Get(); }
    UIGameView* GameView() const { return _view.Get(); }
    std::int32_t Value20Count() const { return _value20Count; }

protected:
    void OnInitialize(const std::shared_ptr<const Common::BaseWindowModel>& model) override;
    void OnClose() override;

private:
    // The HUD follows the reduced-motion setting, also when it changes during the game.
    void ApplyMotion();
    void Subscribe();
    void Refresh();
    void OnTick();
    void RefreshTools(double now);
    void OnFreeze(bool isApplied, const std::string& uid);
    void ShowTutorial(UIGameView& view);
    void AnimateHand(const std::vector<int>& cells);
    // The tutorial's hand along the cells (board indices), on the overlay.
    void MoveHand(Tutorial::UITutorial& overlay, const std::vector<int>& cells);
    // The coach's hint: the tutorial's hand along the drag, for two loops or until the board changes.
    void ShowHint(const std::vector<int>& cells);
    void HideHint();
    std::int32_t Count(const std::string& uid) const;
    bool IsEndless() const;

    Ads::IAdsManager& _adsManager;
    const Configs::IGamePlayConfig& _gamePlayConfig;
    // Falls back to the built-in table itself, so the target is always known.
    std::shared_ptr<const Configs::LevelsConfig> _levelConfig;
    Tutorial::ITutorialService& _tutorialManager;
    Profile::IUserProfile& _userProfile;
    Profile::IGameSettings& _settings;
    Engine::CompositeSubscription _compositeDisposable;
    Engine::Handle<UIHudView> _hud;
    std::shared_ptr<const ::UI::Model::GameWindowModel> _model;
    double _time = 0.0;
    Engine::Handle<Tutorial::UITutorial> _uiTutorial;
    // The overlay while it shows a hint; the hint goes at this time since start.
    Engine::Handle<Tutorial::UITutorial> _hint;
    double _hintUntil = 0.0;
    Engine::Handle<UIGameView> _view;
    std::int32_t _value20Count = 0;
    Replay::IReplayService& _replayManager;
    Engine::Subscription _tutorialCompleted;
};

}  // namespace Tessera::UI
