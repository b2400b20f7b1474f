#pragma once

#include <memory>

namespace Engine {
class TemplateRegistry;
}

namespace Tessera::UI {

class WindowSkin;

// The template of the statistics window, "prefabs/UIStatisticsView": a pop-up
// over a dimmed screen in the design's rectangle inside the safe area.
void RegisterStatisticsWindowTemplates(Engine::TemplateRegistry& templates, const std::shared_ptr<WindowSkin>& skin);

}  // namespace Tessera::UI
