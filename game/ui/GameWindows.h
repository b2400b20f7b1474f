#pragma once

#include <memory>

namespace Common {
class UIAggregator;
class UIManager;
}  // namespace Common
namespace Tessera {
class IStorePage;
}
namespace Tessera::Ads {
class IAdsManager;
}
namespace Tessera::Locale {
class LocaleService;
}
namespace Tessera::Configs {
class IGamePlayConfig;
class LevelsConfig;
}  // namespace Tessera::Configs
namespace Tessera::Profile {
class IGameSettings;
class IUserProfile;
}  // namespace Tessera::Profile
namespace Tessera::Replay {
class IReplayService;
}
namespace Tessera::Services {
class DailyChallenge;
}
namespace Tessera::Storages {
class PreferencesStorage;
}
namespace Tessera::Tutorial {
class ITutorialService;
}

namespace Tessera::UI {

// What the game's windows are built with; all of it outlives the windows.
struct GameWindowServices {
    Replay::IReplayService& ReplayManager;
    Ads::IAdsManager& AdsManager;
    Profile::IGameSettings& Settings;
    Tutorial::ITutorialService& TutorialManager;
    Profile::IUserProfile& UserProfile;
    const Configs::IGamePlayConfig& GamePlayConfig;
    std::shared_ptr<const Configs::LevelsConfig> Levels;
    IStorePage& StorePage;
    Locale::LocaleService& Locale;
    Storages::PreferencesStorage& Preferences;
    // The menu's back key offers to quit only where the platform can (not in a web page).
    bool IsQuitOffered = true;
    // The daily challenge's records for its windows; none: its windows are not built.
    Services::DailyChallenge* Daily = nullptr;
};

// Registers every window of the game after the loader and the lobby, in
// their fixed order: the menu, the game and the pop-ups around a game.
void RegisterGameWindows(Common::UIManager& uiManager, const Common::UIAggregator& aggregator, const GameWindowServices& services);

}  // namespace Tessera::UI
