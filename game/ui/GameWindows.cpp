/*
 * Builds the controllers of the game's windows and hands each one to the UI manager as a shared
 * pointer, keeping none itself. Each controller gets the same aggregator, most of them with their
 * own pick from one bundle of services, so a window that needs another service gets it through
 * that bundle and its line here. The windows for daily records are built only when the bundle
 * carries those records.
 */
#include "game/ui/GameWindows.h"

#include "common/windows/UIManager.h"
#include "game/ui/UIAdsPanelController.h"
#include "game/ui/UIContinueGameController.h"
#include "game/ui/UIDailyCalendarController.h"
#include "game/ui/UIDailyResultController.h"
#include "game/ui/UIGameController.h"
#include "game/ui/UIGameOverController.h"
#include "game/ui/UIGetPanelController.h"
#include "game/ui/UILanguageController.h"
#include "game/ui/UIMainMenuController.h"
#include "game/ui/UIMessageController.h"
#include "game/ui/UIOfferController.h"
#include "game/ui/UIPausePanelController.h"
#include "game/ui/UIRateUsController.h"
#include "game/ui/UIReplayController.h"
#include "game/ui/UISettingsController.h"
#include "game/ui/UIStatisticsController.h"
#include "game/ui/UITheatreController.h"
#include "game/ui/UIWinPanelController.h"

#include <memory>

namespace Tessera::UI {

// Nothing here checks for windows already added, so a second call would hand the manager a second
// set of controllers. Most of the bundle's members are references, so the services behind them
// must exist before the call.
void RegisterGameWindows(Common::UIManager& uiManager, const Common::UIAggregator& aggregator, const GameWindowServices& services) {
    uiManager.AddWindow(std::make_shared<UIMainMenuController>(aggregator, services.ReplayManager, services.Settings,
                                                               services.TutorialManager, services.UserProfile, services.IsQuitOffered));
    uiManager.AddWindow(
        std::make_shared<UIGameOverController>(aggregator, services.UserProfile, services.AdsManager, services.GamePlayConfig));
    // Levels is the bundle's only shared pointer and is passed on unchecked, so a null one reaches
    // the controller as it is.
    uiManager.AddWindow(std::make_shared<UIGameController>(aggregator, services.ReplayManager, services.UserProfile, services.AdsManager,
                                                           services.TutorialManager, services.GamePlayConfig, services.Levels,
                                                           services.Settings));
    uiManager.AddWindow(std::make_shared<UIMessageController>(aggregator));
    uiManager.AddWindow(std::make_shared<UIPausePanelController>(aggregator, services.Settings));
    uiManager.AddWindow(std::make_shared<UIGetPanelController>(aggregator));
    uiManager.AddWindow(std::make_shared<UIAdsPanelController>(aggregator, services.AdsManager));
    uiManager.AddWindow(std::make_shared<UIContinueGameController>(aggregator));
    uiManager.AddWindow(std::make_shared<UIOfferController>(aggregator, services.AdsManager));
    uiManager.AddWindow(
        std::make_shared<UIWinPanelController>(aggregator, services.UserProfile, services.AdsManager, services.GamePlayConfig));
    uiManager.AddWindow(std::make_shared<UIRateUsController>(aggregator, services.UserProfile, services.StorePage));
    uiManager.AddWindow(std::make_shared<UIReplayController>(aggregator, services.ReplayManager));
    uiManager.AddWindow(std::make_shared<UITheatreController>(aggregator));
    uiManager.AddWindow(std::make_shared<UILanguageController>(aggregator, services.Locale, services.Preferences));
    uiManager.AddWindow(std::make_shared<UISettingsController>(aggregator, services.Settings));
    // Built with or without daily records: Daily goes in as a pointer, so the controller receives
    // null when there are none.
    uiManager.AddWindow(std::make_shared<UIStatisticsController>(aggregator, services.UserProfile, services.Locale, services.Daily));
    // These two take the records by reference, so the pointer is tested before it is dereferenced.
    // With null, registration ends at the sixteen windows above; otherwise there are eighteen.
    if (services.Daily) {
        uiManager.AddWindow(std::make_shared<UIDailyResultController>(aggregator, *services.Daily));
        uiManager.AddWindow(std::make_shared<UIDailyCalendarController>(aggregator, *services.Daily));
    }
}

}  // namespace Tessera::UI
