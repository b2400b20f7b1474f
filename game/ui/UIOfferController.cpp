/*
 * Offers a booster once or doubled and publishes the player's choice. OnInitialize keeps the
 * model, creates the view and binds its two events to Answer, which closes the window and then
 * sends an OfferResultMessage. OnClose drops the subscriptions and the model, so Answer must take
 * what it needs before closing.
 */
#include "game/ui/UIOfferController.h"

#include "common/inventory/BaseConsumableItemConfig.h"
#include "engine/core/Log.h"
#include "game/messages/Messages.h"
#include "game/services/IAdsManager.h"
#include "game/ui/UIOfferView.h"
#include "game/ui/WindowModels.h"
#include "game/ui/WindowTypes.h"

namespace Tessera::UI {

UIOfferController::UIOfferController(const Common::UIAggregator& aggregator, Ads::IAdsManager& adsManager)
    : Window(aggregator, WindowTypes::Offer(), false), _adsManager(adsManager) {}

void UIOfferController::OnInitialize(const std::shared_ptr<const Common::BaseWindowModel>& model) {
    _model = std::dynamic_pointer_cast<const ::UI::Model::UIOfferModel>(model);
    // Answer reads the consumable without a check, so both are verified before any path can reach
    // it.
    if (!_model || !_model->Consumable()) {
        Engine::Log::Warning("The offer window needs the booster it offers");
        Close(Common::WindowResult::Undefined);
        return;
    }
    UIOfferView* view = CreateView<UIOfferView>("UIOfferView", Common::GUILayer::Windows);
    if (!view) {
        // The paused game still needs its answer: the plain one.
        Answer(true);
        return;
    }
    _viewEvents += view->Close.Subscribe([this] { Answer(true); });
    _viewEvents += view->TakeX2Click.Subscribe([this] { Answer(false); });
    view->SetX2Enabled(_adsManager.IsAvailable());
    view->ShowPanel(_model->Consumable()->Sprite(), _model->Score());
}

void UIOfferController::Answer(bool isSkip) {
    // This copy keeps the model alive: OnClose resets _model, and the uid is still needed after
    // Close.
    const auto model = _model;
    Close(Common::WindowResult::Undefined);
    // Skipping sends the booster with amount 1, the x2 choice with amount 2.
    _Aggregator.MessagePublisher().Publish<Messages::OfferResultMessage>(
        isSkip, Common::ConsumablePair{model->Consumable()->Uid(), isSkip ? 1 : 2});
}

void UIOfferController::OnClose() {
    _viewEvents.Dispose();
    _model.reset();
}

}  // namespace Tessera::UI
