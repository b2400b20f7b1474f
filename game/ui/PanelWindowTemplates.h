#pragma once

#include <memory>

namespace Engine {
class TemplateRegistry;
}

namespace Tessera::UI {

class WindowSkin;

// The templates of the pop-ups around a game: "prefabs/UIAdsPanelView",
// "prefabs/UIGameOverView", "prefabs/UIWinPanel", "prefabs/UIOfferView",
// "prefabs/UIPausePanelView", "prefabs/UIMessage", "prefabs/RatePanel",
// "prefabs/UIPolicy", "prefabs/UIReplayView", "prefabs/UITournamentView" and the plain
// "prefabs/UIGetPanelView". Each pop-up's panel sits in the
// design's rectangle inside the safe area, over a dimmed screen.
void RegisterPanelWindowTemplates(Engine::TemplateRegistry& templates, const std::shared_ptr<WindowSkin>& skin);

}  // namespace Tessera::UI
