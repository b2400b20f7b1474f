/*
 * Runs the offer to continue a lost game and reports its outcome to the play state. Opening checks
 * the model, creates the view, subscribes to its buttons and starts its countdown. From there the
 * continue button, the skip button or the end of the countdown leads to Answer, which publishes
 * the choice. The first two stop the view's animations, so that the countdown cannot answer as
 * well.
 */
#include "game/ui/UIAdsPanelController.h"

#include "engine/core/Log.h"
#include "game/messages/Messages.h"
#include "game/services/IAdsManager.h"
#include "game/ui/WindowModels.h"
#include "game/ui/WindowTypes.h"

#include <string>

namespace Tessera::UI {

namespace {

const char* ChoiceName(Messages::UserChoose choice) {
    switch (choice) {
    case Messages::UserChoose::SkipAds:
        return "SkipAds";
    case Messages::UserChoose::ViewAds:
        return "ViewAds";
    case Messages::UserChoose::Undefined:
        break;
    }
    return "Undefined";
}

}  // namespace

UIAdsPanelController::UIAdsPanelController(const Common::UIAggregator& aggregator, Ads::IAdsManager& adsManager)
    : Window(aggregator, WindowTypes::AdsPanel(), false), _adsManager(adsManager) {}

void UIAdsPanelController::OnInitialize(const std::shared_ptr<const Common::BaseWindowModel>& model) {
    _userChoose = Messages::UserChoose::Undefined;
    // The model is only checked for its type here; nothing is read from it. A null or different
    // model ends the offer with SkipAds.
    if (!std::dynamic_pointer_cast<const ::UI::Model::UIAdsModel>(model)) {
        Engine::Log::Warning("The continue offer needs the lost game's mode; the game ends instead");
        Answer(Messages::UserChoose::SkipAds);
        Close(Common::WindowResult::Undefined);
        return;
    }
    UIAdsPanelView* view = CreateView<UIAdsPanelView>("UIAdsPanelView", Common::GUILayer::Windows);
    if (!view) {
        // Without its panel the game must still end rather than stand still.
        Answer(Messages::UserChoose::SkipAds);
        Close(Common::WindowResult::Undefined);
        return;
    }
    _view = view->GetHandle<UIAdsPanelView>();
    _viewEvents += view->ContinueClick.Subscribe([this] { OnContinue(); });
    _viewEvents += view->Close.Subscribe([this] { OnSkip(); });
    view->SetContinueEnabled(_adsManager.IsAvailable());
    view->StartTimer([this] { OnCountdownEnded(); });
}

void UIAdsPanelController::OnContinue() {
    // Marks the intent only; the message waits for the video's result, and a video not watched to
    // its reward turns the choice into SkipAds.
    _userChoose = Messages::UserChoose::ViewAds;
    if (UIAdsPanelView* view = _view.Get()) {
        view->StopAnimations();
    }
    Close(Common::WindowResult::Undefined);
    // The advertising manager always answers; only a video watched to its reward continues the game.
    _adsManager.ShowRewardVideo(
        [this](bool isSuccess) {
            Engine::Log::Info(std::string("Continue video watched: ") + (isSuccess ? "True" : "False"));
            Answer(isSuccess ? Messages::UserChoose::ViewAds : Messages::UserChoose::SkipAds);
        },
        "continue");
}

void UIAdsPanelController::OnSkip() {
    if (UIAdsPanelView* view = _view.Get()) {
        view->StopAnimations();
    }
    Answer(Messages::UserChoose::SkipAds);
    Close(Common::WindowResult::Undefined);
}

void UIAdsPanelController::OnCountdownEnded() {
    Engine::Log::Info(std::string("CLOSE****************  ") + ChoiceName(_userChoose));
    // The choice is copied before closing, so the message carries the value held when the
    // countdown ended, whatever closing does to the window's state.
    const Messages::UserChoose choice = _userChoose;
    Close(Common::WindowResult::Undefined);
    Answer(choice);
}

void UIAdsPanelController::Answer(Messages::UserChoose choice) {
    _userChoose = choice;
    _Aggregator.MessagePublisher().Publish<Messages::AdsSkipMessage>(choice);
}

void UIAdsPanelController::OnClose() {
    // Dropping the subscriptions keeps a closed window from reacting to its old view's events.
    _viewEvents.Dispose();
    _view = {};
}

}  // namespace Tessera::UI
