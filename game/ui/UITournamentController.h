#pragma once

#include "common/windows/Window.h"
#include "engine/core/CompositeSubscription.h"

namespace Tessera::UI {

// A tournament screen that closes on its next button. Nothing in the game
// opens it yet, so it is not registered.
class UITournamentController final : public Common::Window {
public:
    explicit UITournamentController(const Common::UIAggregator& aggregator);

protected:
    void OnInitialize(const std::shared_ptr<const Common::BaseWindowModel>& model) override;
    void OnClose() override;

private:
    Engine::CompositeSubscription _viewEvents;
};

}  // namespace Tessera::UI
