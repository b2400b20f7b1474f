/*
 * Bundles references to the advertising, save and tutorial services, so that the menu can pass
 * them on to the games it starts.
 */
#pragma once

#include "common/messages/BaseMessage.h"

namespace Tessera::Ads {
class IAdsManager;
}
namespace Tessera::Storages {
class ISaveProgress;
}
namespace Tessera::Tutorial {
class ITutorialService;
}

namespace FSM {

// What the main menu starts games with. The services outlive every state.
class MainMenuModel final : public Messages::BaseMessage {
public:
    MainMenuModel(Tessera::Ads::IAdsManager& adsManager, Tessera::Storages::ISaveProgress& saveProgress,
                  Tessera::Tutorial::ITutorialService& tutorialManager)
        : _adsManager(adsManager), _saveProgress(saveProgress), _tutorialManager(tutorialManager) {}

    // A const model still gives out services that can be changed, because const covers the
    // reference and not the object behind it.
    Tessera::Ads::IAdsManager& AdsManager() const { return _adsManager; }
    Tessera::Storages::ISaveProgress& SaveProgress() const { return _saveProgress; }
    Tessera::Tutorial::ITutorialService& TutorialManager() const { return _tutorialManager; }

private:
    // References cannot be rebound, so a model keeps the same services for life and cannot be
    // assigned to.
    Tessera::Ads::IAdsManager& _adsManager;
    Tessera::Storages::ISaveProgress& _saveProgress;
    Tessera::Tutorial::ITutorialService& _tutorialManager;
};

}  // namespace FSM
