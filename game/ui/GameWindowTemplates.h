#pragma once

#include <memory>

namespace Engine {
class SpriteLibrary;
class TemplateRegistry;
class TweenManager;
}  // namespace Engine
namespace Tessera::Locale {
class TextLocalizer;
}

namespace Tessera::Configs {
class AudioClipConfig;
}

namespace Tessera::UI {

// The templates of the game's windows: "prefabs/UIMainMenuView",
// "prefabs/UIGameView", "prefabs/UIHudView", "prefabs/UIContinueGameView"
// and the pop-ups around a game (PanelWindowTemplates).
// Each lays its content out in the design's rectangle inside the safe area.
// The game screen holds the tutorial's overlay. Their texts are shown by id.
// The sprite library, the tween manager and the locale service must outlive
// every object built. Every caption and icon button clicks with clickClip;
// none for silent buttons.
void RegisterGameWindowTemplates(Engine::TemplateRegistry& templates, Engine::SpriteLibrary& sprites, Engine::TweenManager& tweens,
                                 const Locale::TextLocalizer& texts, std::shared_ptr<const Configs::AudioClipConfig> clickClip = nullptr);

// The uids of the boosters the HUD has a group for (consumable asset names).
inline constexpr const char* FreezeToolUid = "Froze";
inline constexpr const char* RemoveLinesToolUid = "Remove3Line";

}  // namespace Tessera::UI
