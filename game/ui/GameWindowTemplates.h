#pragma once

namespace Engine {
class Resources;
class SpriteLibrary;
class TemplateRegistry;
class TweenManager;
}  // namespace Engine

namespace Tessera::UI {

// The templates of the game's windows: "prefabs/UIMainMenuView",
// "prefabs/UIGameView", "prefabs/UIHudView", "prefabs/UIContinueGameView"
// and the pop-ups around a game (PanelWindowTemplates).
// Each lays its content out in the design's rectangle inside the safe area.
// The game screen holds the tutorial's overlay, whose words come from the
// resources. The sprite library and the tween manager must outlive every object built.
void RegisterGameWindowTemplates(Engine::TemplateRegistry& templates, Engine::SpriteLibrary& sprites, Engine::TweenManager& tweens,
                                 const Engine::Resources& resources);

// The uids of the boosters the HUD has a group for (consumable asset names).
inline constexpr const char* FreezeToolUid = "Froze";
inline constexpr const char* RemoveLinesToolUid = "Remove3Line";

}  // namespace Tessera::UI
