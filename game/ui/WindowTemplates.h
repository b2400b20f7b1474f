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

// Width of the design at 100 pixels per world unit: 7.5 units across, the
// width the board is scaled to fill with a margin.
inline constexpr float DesignWorldWidthPixels = 750.0F;

}  // namespace Tessera::UI
