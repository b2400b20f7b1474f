/*
 * Creates the tournament view in the windows layer and closes itself when the view raises Next.
 * The subscription lasts from OnInitialize to OnClose, so a closed window no longer answers the
 * button.
 */
#include "game/ui/UITournamentController.h"

#include "game/ui/UITournamentView.h"
#include "game/ui/WindowTypes.h"

namespace Tessera::UI {

UITournamentController::UITournamentController(const Common::UIAggregator& aggregator)
    : Window(aggregator, WindowTypes::Tournament(), false) {}

void UITournamentController::OnInitialize(const std::shared_ptr<const Common::BaseWindowModel>& /*model*/) {
    if (UITournamentView* view = CreateView<UITournamentView>("UITournamentView", Common::GUILayer::Windows)) {
        _viewEvents += view->Next.Subscribe([this] { Close(Common::WindowResult::Undefined); });
    }
}

void UITournamentController::OnClose() {
    _viewEvents.Dispose();
}

}  // namespace Tessera::UI
