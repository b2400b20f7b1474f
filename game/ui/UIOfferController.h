#pragma once

#include "common/windows/Window.h"
#include "engine/core/CompositeSubscription.h"

#include <memory>

namespace Tessera::Ads {
class IAdsManager;
}
namespace UI::Model {
class UIOfferModel;
}

namespace Tessera::UI {

// The endless mode's booster for a new score band: taken once (skip) or
// twice for a video (x2); the endless state grants it and plays on.
class UIOfferController final : public Common::Window {
public:
    // The advertising manager outlives the window.
    UIOfferController(const Common::UIAggregator& aggregator, Ads::IAdsManager& adsManager);

protected:
    void OnInitialize(const std::shared_ptr<const Common::BaseWindowModel>& model) override;
    void OnClose() override;

private:
    void Answer(bool isSkip);

    std::shared_ptr<const ::UI::Model::UIOfferModel> _model;
    Ads::IAdsManager& _adsManager;
    Engine::CompositeSubscription _viewEvents;
};

}  // namespace Tessera::UI
