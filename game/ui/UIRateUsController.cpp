/*
 * Collects a star rating, reports it and hands control back to the caller. OnInitialize binds the
 * panel's events and counts the opening. A rating goes through OnRated and a plain close publishes
 * a rating of 0; both end in Finish, which closes the window and runs the model's callback.
 */
#include "game/ui/UIRateUsController.h"

#include "game/profile/IUserProfile.h"
#include "game/services/IStorePage.h"
#include "game/services/RateUsEvent.h"
#include "game/ui/RatePanel.h"
#include "game/ui/WindowModels.h"
#include "game/ui/WindowTypes.h"

namespace Tessera::UI {

UIRateUsController::UIRateUsController(const Common::UIAggregator& aggregator, Profile::IUserProfile& profile, IStorePage& storePage)
    : Window(aggregator, WindowTypes::RateUs(), false), _profile(profile), _storePage(storePage) {}

void UIRateUsController::OnInitialize(const std::shared_ptr<const Common::BaseWindowModel>& model) {
    _model = std::dynamic_pointer_cast<const ::UI::Model::RateUsUiModel>(model);
    RatePanel* view = CreateView<RatePanel>("RatePanel", Common::GUILayer::Windows);
    if (!view) {
        Close(Common::WindowResult::Undefined);
        return;
    }
    // The handler holds a handle instead of the raw pointer, so a panel that is gone reads as
    // null.
    _viewEvents += view->Rated.Subscribe([this, view = view->GetHandle<RatePanel>()](int stars) {
        // Confirming without a star only shows the notice: nothing is published and the window
        // stays open for another try.
        if (stars == 0) {
            if (RatePanel* panel = view.Get()) {
                panel->ShowNotice();
            }
            return;
        }
        OnRated(stars);
    });
    _viewEvents += view->Close.Subscribe([this] {
        _Aggregator.MessagePublisher().Publish<Analytics::RateUsEvent>(0);
        Finish();
    });
    view->ClearStars();
    CountView();
}

void UIRateUsController::CountView() {
    Common::IInventory& inventory = _profile.Inventory().Inventory();
    // The new value is the current count plus one, so 3 becomes 4.
    inventory.UpdateConsumables({{RateUsUid, inventory.GetConsumableCount(RateUsUid) + 1}});
}

void UIRateUsController::OnRated(int stars) {
    _Aggregator.MessagePublisher().Publish<Analytics::RateUsEvent>(stars);
    if (stars == 5) {
        _storePage.Open();
    } else {
        // This comes on top of the count made on opening: a rating of 3 adds two in all, a rating
        // of 5 only the first.
        CountView();
    }
    Finish();
}

void UIRateUsController::Finish() {
    // OnClose resets _model, so this copy keeps the callback reachable after Close. The callback
    // may be empty.
    const auto model = _model;
    Close(Common::WindowResult::Undefined);
    if (model && model->CallBack()) {
        model->CallBack()();
    }
}

void UIRateUsController::OnClose() {
    _viewEvents.Dispose();
    _model.reset();
}

}  // namespace Tessera::UI
