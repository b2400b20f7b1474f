/*
 * Carries the services, the chosen mode and the choice between a new and a resumed game from the
 * main menu into a play state.
 */
#pragma once

#include "common/messages/IBaseModel.h"

namespace Tessera::Ads {
class IAdsManager;
}
namespace Tessera::GamePlay {
class IGameMode;
}
namespace Tessera::Storages {
class ISaveProgress;
}
namespace Tessera::Tutorial {
class ITutorialService;
}

namespace FSM {

// What a play state is started with. The services outlive every state.
class StartGameModel final : public Messages::IBaseModel {
public:
    StartGameModel(Tessera::Ads::IAdsManager& adsManager, Tessera::Tutorial::ITutorialService& tutorialManager,
                   Tessera::Storages::ISaveProgress& saveProgress, const Tessera::GamePlay::IGameMode& mode, bool isNewGame)
        : _adsManager(adsManager), _saveProgress(saveProgress), _tutorialManager(tutorialManager), _isNewGame(isNewGame), _mode(mode) {}

    Tessera::Ads::IAdsManager& AdsManager() const { return _adsManager; }
    Tessera::Storages::ISaveProgress& SaveProgress() const { return _saveProgress; }
    Tessera::Tutorial::ITutorialService& TutorialManager() const { return _tutorialManager; }
    // When true, the main menu clears the mode's saved progress before it enters the play state;
    // when false, that progress is left for the game to resume.
    bool IsNewGame() const { return _isNewGame; }
    const Tessera::GamePlay::IGameMode& Mode() const { return _mode; }

private:
    Tessera::Ads::IAdsManager& _adsManager;
    Tessera::Storages::ISaveProgress& _saveProgress;
    Tessera::Tutorial::ITutorialService& _tutorialManager;
    bool _isNewGame;
    // Held by reference, not copied: the mode object must live as long as anything reads Mode().
    const Tessera::GamePlay::IGameMode& _mode;
};

}  // namespace FSM
