#pragma once

#include "common/windows/Window.h"
#include "engine/core/CompositeSubscription.h"

#include <memory>

namespace Tessera::Services {
class DailyChallenge;
}
namespace UI::Model {
class DailyResultUIModel;
}

namespace Tessera::UI {

// The result of a daily game, figured from the day's records. Share hands
// the run to whoever shares runs (DailyChallenge::ShareRequested); the
// calendar opens over it; the menu button (and the back key) ends the game
// for the menu.
class UIDailyResultController final : public Common::Window {
public:
    // The challenge outlives the window.
    UIDailyResultController(const Common::UIAggregator& aggregator, Services::DailyChallenge& daily);

protected:
    void OnInitialize(const std::shared_ptr<const Common::BaseWindowModel>& model) override;
    void OnClose() override;

private:
    Services::DailyChallenge& _daily;
    std::shared_ptr<const ::UI::Model::DailyResultUIModel> _model;
    Engine::CompositeSubscription _viewEvents;
};

}  // namespace Tessera::UI
