/*
 * Opening creates the view on the windows layer and does nothing more: the model is ignored and no
 * events are wired.
 */
#include "game/ui/UIGetPanelController.h"

#include "game/ui/WindowTypes.h"

namespace Tessera::UI {

UIGetPanelController::UIGetPanelController(const Common::UIAggregator& aggregator) : Window(aggregator, WindowTypes::GetPanel(), false) {}

void UIGetPanelController::OnInitialize(const std::shared_ptr<const Common::BaseWindowModel>& /*model*/) {
    CreateView<Common::BaseView>("UIGetPanelView", Common::GUILayer::Windows);
}

}  // namespace Tessera::UI
