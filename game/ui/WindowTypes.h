/*
 * Supplies the key of each game window through a small function that builds it from a fixed string
 * on every call, so no shared state is kept. The functions are inline, which lets many source
 * files include the header without duplicate definitions. Each string is the function's name
 * between "Tessera::UI::UI" and "Controller": Lobby gives "Tessera::UI::UILobbyController". The
 * compiler does not compare these strings with the classes, so renaming a controller means
 * changing its string too.
 */
#pragma once

#include "common/windows/WindowType.h"

// The keys of the game's window controllers: each controller's qualified
// class name. Requests name a window by these before its controller exists.
namespace Tessera::UI::WindowTypes {

// Names the loading screen's controller, which is a different string from its view template,
// "prefabs/UILoaderView".
inline Common::WindowType Loader() {
    return Common::WindowType("Tessera::UI::UILoaderController");
}
inline Common::WindowType Lobby() {
    return Common::WindowType("Tessera::UI::UILobbyController");
}
inline Common::WindowType MainMenu() {
    return Common::WindowType("Tessera::UI::UIMainMenuController");
}
inline Common::WindowType GameOver() {
    return Common::WindowType("Tessera::UI::UIGameOverController");
}
// Game, GameOver and ContinueGame are three separate keys; none stands for another.
inline Common::WindowType Game() {
    return Common::WindowType("Tessera::UI::UIGameController");
}
inline Common::WindowType Message() {
    return Common::WindowType("Tessera::UI::UIMessageController");
}
// "Panel" is part of the key here, as it is for GetPanel, AdsPanel and WinPanel; the other windows
// go without it.
inline Common::WindowType PausePanel() {
    return Common::WindowType("Tessera::UI::UIPausePanelController");
}
inline Common::WindowType GetPanel() {
    return Common::WindowType("Tessera::UI::UIGetPanelController");
}
inline Common::WindowType AdsPanel() {
    return Common::WindowType("Tessera::UI::UIAdsPanelController");
}
inline Common::WindowType ContinueGame() {
    return Common::WindowType("Tessera::UI::UIContinueGameController");
}
inline Common::WindowType Offer() {
    return Common::WindowType("Tessera::UI::UIOfferController");
}
inline Common::WindowType WinPanel() {
    return Common::WindowType("Tessera::UI::UIWinPanelController");
}
inline Common::WindowType RateUs() {
    return Common::WindowType("Tessera::UI::UIRateUsController");
}
inline Common::WindowType Replay() {
    return Common::WindowType("Tessera::UI::UIReplayController");
}
inline Common::WindowType Theatre() {
    return Common::WindowType("Tessera::UI::UITheatreController");
}
inline Common::WindowType Policy() {
    return Common::WindowType("Tessera::UI::UIPolicyController");
}
inline Common::WindowType Tournament() {
    return Common::WindowType("Tessera::UI::UITournamentController");
}
inline Common::WindowType Language() {
    return Common::WindowType("Tessera::UI::UILanguageController");
}
inline Common::WindowType Settings() {
    return Common::WindowType("Tessera::UI::UISettingsController");
}
inline Common::WindowType DailyResult() {
    return Common::WindowType("Tessera::UI::UIDailyResultController");
}
inline Common::WindowType DailyCalendar() {
    return Common::WindowType("Tessera::UI::UIDailyCalendarController");
}
inline Common::WindowType Statistics() {
    return Common::WindowType("Tessera::UI::UIStatisticsController");
}

}  // namespace Tessera::UI::WindowTypes
