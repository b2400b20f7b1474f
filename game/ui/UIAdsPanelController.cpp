/*
 * Runs the offer to continue a lost game for a rewarded video. OnInitialize builds the view and
 * ties three ways out to it: continue, skip and the countdown. Each of them ends in Answer, which
 * publishes the choice, except a continue press with no video to show, which leaves the panel
 * open. _userChoose carries the choice between these paths, so the countdown reports whatever
 * stands there when it ends.
 */
#include "game/ui/UIAdsPanelController.h"

#include "engine/core/Log.h"
#include "game/messages/Messages.h"
#include "game/services/IAdsManager.h"
#include "game/ui/WindowModels.h"
#include "game/ui/WindowTypes.h"

#include <memory>
#include <optional>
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
    // The offer opens even with no video ready; only the continue button is disabled, so skip and
    // the countdown still work.
    view->SetContinueEnabled(_adsManager.IsAvailable());
    view->StartTimer([this] { OnCountdownEnded(); });
}

void UIAdsPanelController::OnContinue() {
    // The panel stays until a video is on screen: with none to show, the
    // player is told so (by whoever shows the notice) and keeps the other way,
    // letting the game end, rather than being sent to the game's end at once.
    bool isUnavailable = false;
    // Catches a notice raised while ShowRewardVideo is still running; the flag is a local captured
    // by reference and is read right after that call.
    const Engine::Subscription unavailable = _adsManager.RewardedUnavailable().Subscribe([&isUnavailable] { isUnavailable = true; });
    // Tells an answer given inside ShowRewardVideo from a later one. Both values are shared
    // pointers because the callback may run after this method has returned. A true given at once
    // is stored, the panel closes, and ViewAds is published at the end; a later answer is
    // published by the callback itself.
    auto isAsking = std::make_shared<bool>(true);
    auto answeredAtOnce = std::make_shared<std::optional<bool>>();
    _userChoose = Messages::UserChoose::ViewAds;
    // The advertising manager always answers; only a video watched to its reward continues the game.
    _adsManager.ShowRewardVideo(
        [this, isAsking, answeredAtOnce](bool isSuccess) {
            if (*isAsking) {
                *answeredAtOnce = isSuccess;
                return;
            }
            Engine::Log::Info(std::string("Continue video watched: ") + (isSuccess ? "True" : "False"));
            Answer(isSuccess ? Messages::UserChoose::ViewAds : Messages::UserChoose::SkipAds);
        },
        "continue");
    *isAsking = false;
    if (isUnavailable) {
        // Back to Undefined, so a countdown that runs out afterwards does not report ViewAds for a
        // video that never played.
        _userChoose = Messages::UserChoose::Undefined;
        if (UIAdsPanelView* view = _view.Get()) {
            view->SetContinueEnabled(false);
        }
        return;
    }
    if (UIAdsPanelView* view = _view.Get()) {
        view->StopAnimations();
    }
    Close(Common::WindowResult::Undefined);
    if (answeredAtOnce->has_value()) {
        Answer(**answeredAtOnce ? Messages::UserChoose::ViewAds : Messages::UserChoose::SkipAds);
    }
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
    // Copied before closing, so the answer is the choice as it stood when time ran out, whatever
    // closing does to the window.
    const Messages::UserChoose choice = _userChoose;
    Close(Common::WindowResult::Undefined);
    Answer(choice);
}

void UIAdsPanelController::Answer(Messages::UserChoose choice) {
    _userChoose = choice;
    _Aggregator.MessagePublisher().Publish<Messages::AdsSkipMessage>(choice);
}

void UIAdsPanelController::OnClose() {
    _viewEvents.Dispose();
    _view = {};
}

}  // namespace Tessera::UI
