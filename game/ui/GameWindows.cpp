#include "game/ui/GameWindows.h"

#include "common/windows/UIManager.h"
#include "game/ui/UIContinueGameController.h"
#include "game/ui/UIGameController.h"
#include "game/ui/UIMainMenuController.h"

#include <memory>

namespace Tessera::UI {

void RegisterGameWindows(Common::UIManager& uiManager, const Common::UIAggregator& aggregator, const GameWindowServices& services) {
    uiManager.AddWindow(std::make_shared<UIMainMenuController>(aggregator, services.ReplayManager, services.Settings,
                                                               services.TutorialManager, services.UserProfile));
    uiManager.AddWindow(std::make_shared<UIGameController>(aggregator, services.ReplayManager, services.UserProfile, services.AdsManager,
                                                           services.TutorialManager, services.GamePlayConfig, services.Levels));
    uiManager.AddWindow(std::make_shared<UIContinueGameController>(aggregator));
}

}  // namespace Tessera::UI
