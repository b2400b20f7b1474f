#pragma once

#include "engine/core/Vector2.h"

namespace Engine {
class TemplateRegistry;
}
namespace Tessera::Locale {
class TextLocalizer;
}

namespace Tessera::UI {

// The templates of the window framework: "prefabs/UIRoot" (the main camera,
// the canvas and the busy notice), "prefabs/layers" (one container per
// layer, in drawing order: windows, loader, top windows, modal) and the
// loading screen "prefabs/UILoaderView". The locale service behind the texts
// must outlive every object built.
void RegisterWindowTemplates(Engine::TemplateRegistry& templates, const Locale::TextLocalizer& texts);

// The design, 750 × 1334 at 100 pixels per world unit: 7.5 units across,
// the width the board is scaled to fill with a margin, and 13.34 units high.
// The camera keeps all of it on screen and inside the safe area, and the
// views lay themselves out in the same rectangle (DesignFrame), so the HUD
// lines up with the board on every screen.
inline constexpr float DesignWorldWidthPixels = 750.0F;
inline constexpr float DesignWorldHeightPixels = 1334.0F;
// The design's centre in the world. The board stands 1.15 units above the
// world's origin; the design's centre sits lower, so the band above the
// board holds the HUD's top row and the spawn timer, and the wider band
// below it the boosters.
inline constexpr Engine::Vector2 DesignCentre{0.0F, 0.6F};

}  // namespace Tessera::UI
