#pragma once

#include "common/windows/Window.h"
#include "engine/core/CompositeSubscription.h"

#include <memory>

namespace Tessera {
class IStorePage;
}
namespace Tessera::Profile {
class IUserProfile;
}
namespace UI::Model {
class RateUsUiModel;
}

namespace Tessera::UI {

// Asks the player to rate the game with one to five stars, or later. Five
// stars open the game's store page, where a rating counts. Every opening, and
// every rating below five, counts in the consumable "RateUs" for the rate-us
// flow; once closed the window hands back to that flow (the model's callback).
class UIRateUsController final : public Common::Window {
public:
    static constexpr const char* RateUsUid = "RateUs";

    // The profile and the store page outlive the window.
    UIRateUsController(const Common::UIAggregator& aggregator, Profile::IUserProfile& profile, IStorePage& storePage);

protected:
    void OnInitialize(const std::shared_ptr<const Common::BaseWindowModel>& model) override;
    void OnClose() override;

private:
    void OnRated(int stars);
    // Closes the window and hands back to the rate-us flow.
    void Finish();
    void CountView();

    Profile::IUserProfile& _profile;
    IStorePage& _storePage;
    std::shared_ptr<const ::UI::Model::RateUsUiModel> _model;
    Engine::CompositeSubscription _viewEvents;
};

}  // namespace Tessera::UI
