#pragma once

#include "common/windows/Window.h"
#include "engine/core/CompositeSubscription.h"

#include <memory>

namespace Tessera::Profile {
class IUserProfile;
}
namespace UI::Model {
class RateUsUiModel;
}

namespace Tessera::UI {

// Asks the player to rate the game with one to five stars, or later. Every
// opening, and every rating below five, counts in the consumable "RateUs"
// for the rate-us flow; once closed the window hands back to that flow (the
// model's callback).
class UIRateUsController final : public Common::Window {
public:
    static constexpr const char* RateUsUid = "RateUs";

    // The profile outlives the window.
    UIRateUsController(const Common::UIAggregator& aggregator, Profile::IUserProfile& profile);

protected:
    void OnInitialize(const std::shared_ptr<const Common::BaseWindowModel>& model) override;
    void OnClose() override;

private:
    void OnRated(int stars);
    void Finish(int result);
    void CountView();

    Profile::IUserProfile& _profile;
    std::shared_ptr<const ::UI::Model::RateUsUiModel> _model;
    Engine::CompositeSubscription _viewEvents;
};

}  // namespace Tessera::UI
