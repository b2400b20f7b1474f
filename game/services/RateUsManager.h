#pragma once

#include "engine/core/Subscription.h"
#include "game/services/IRateUsManager.h"

namespace Engine {
class MessageBus;
}
namespace Tessera::Ads {
class IAdsManager;
}
namespace Tessera::Configs {
class IGamePlayConfig;
}
namespace Tessera::Profile {
class IUserProfile;
}

namespace Tessera {

// After a won stage level: asks for a rating or, when it does not, offers
// the interstitial of a level-up. A newcomer (under 900 s of play) is asked
// once, from level 3 on; a player past that is asked while below level 3 or
// until the window has counted two views (every opening and every rating
// below five count one in "RateUs"). The interstitial ("ad_on_level_up", still
// paced by advertising) follows from level 4 on in stage mode, after the
// rating window has closed when it was shown.
class RateUsManager final : public IRateUsManager {
public:
    static constexpr const char* InterstitialPlacement = "ad_on_level_up";
    static constexpr int NewPlayerSeconds = 900;

    // Everything given must outlive the manager.
    RateUsManager(Engine::MessageBus& bus, Profile::IUserProfile& profile, const Configs::IGamePlayConfig& config, Ads::IAdsManager& ads);

    // callback runs once the interstitial is over, or at once when none is asked for.
    void CheckRateUs(const GamePlay::IGameMode& mode, std::function<void()> callback) override;

private:
    Engine::MessageBus& _messageBroker;
    Profile::IUserProfile& _userProfile;
    const Configs::IGamePlayConfig& _gamePlayConfig;
    Ads::IAdsManager& _adsManager;
    Engine::Subscription _checkRateUs;
};

}  // namespace Tessera
