#pragma once

namespace Engine {
class TemplateRegistry;
}

namespace Tessera::UI {

// The templates of the window framework: "prefabs/UIRoot" (the main camera,
// the canvas and the busy notice), "prefabs/layers" (one container per
// layer, in drawing order: windows, loader, top windows, modal) and the
// loading screen "prefabs/UILoaderView".
void RegisterWindowTemplates(Engine::TemplateRegistry& templates);

// Width of the design in world units at 100 pixels per unit: the board's
// eight columns and a margin.
inline constexpr float DesignWorldWidthPixels = 900.0F;

}  // namespace Tessera::UI
