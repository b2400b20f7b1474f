#pragma once

#include <memory>

namespace Engine {
class TemplateRegistry;
}

namespace Tessera::UI {

class WindowSkin;

// The daily challenge's windows: its result and its calendar.
void RegisterDailyWindowTemplates(Engine::TemplateRegistry& templates, const std::shared_ptr<WindowSkin>& skin);

}  // namespace Tessera::UI
