/*
 * Shows how a daily game ended. OnInitialize reads the game from the model, combines it with the
 * day's records into the view's figures and links the buttons. Share and calendar leave the window
 * open; the menu button closes it and publishes the game-over message, which is also sent when the
 * model or the view is missing.
 */
#include "game/ui/UIDailyResultController.h"

#include "engine/core/Log.h"
#include "game/messages/Messages.h"
#include "game/services/DailyChallenge.h"
#include "game/ui/DailyResultUIModel.h"
#include "game/ui/UIDailyResultView.h"
#include "game/ui/WindowTypes.h"

#include <algorithm>

namespace Tessera::UI {

UIDailyResultController::UIDailyResultController(const Common::UIAggregator& aggregator, Services::DailyChallenge& daily)
    : Window(aggregator, WindowTypes::DailyResult(), true), _daily(daily) {}

void UIDailyResultController::OnInitialize(const std::shared_ptr<const Common::BaseWindowModel>& model) {
    _model = std::dynamic_pointer_cast<const ::UI::Model::DailyResultUIModel>(model);
    if (!_model) {
        Engine::Log::Warning("The daily result window needs the day's game to show");
        Close(Common::WindowResult::Undefined);
        _Aggregator.MessagePublisher().Publish<Messages::GameOverMessage>(false);
        return;
    }
    auto* view = CreateView<UIDailyResultView>("UIDailyResultView", Common::GUILayer::Windows);
    if (!view) {
        // The lost game still has to end: back to the menu.
        _Aggregator.MessagePublisher().Publish<Messages::GameOverMessage>(false);
        return;
    }
    const Profile::DailyRecords& records = _daily.Records();
    const auto day = records.Day(_model->Day());
    const bool isRanked = _model->Kind() == Profile::DailyTryKind::Ranked;
    // Rank and best belong to the game's own date, the streak to today's, and the two can differ.
    // A practice run gets rank 0, which the view shows as unranked. Best takes the larger of this
    // score and the stored one: 1200 against a stored 900 gives 1200, and with no record for the
    // day the stored side counts as 0.
    view->ShowFigures({
        .KindId = isRanked ? "daily_result_ranked" : "daily_result_practice",
        .Day = _model->Day().Text(),
        .Score = _model->Score(),
        .Rank = isRanked ? records.Rank(_model->Day()) : 0,
        .RankedDays = records.RankedDays(),
        .Best = std::max(_model->Score(), day ? day->Best : 0),
        .Streak = records.Streak(_daily.Today()),
    });
    view->ShowShareButton(_model->Recording().has_value());
    _viewEvents += view->ShareClick.Subscribe([this] {
        // OnClose resets the model, so it is checked again at click time before the recording is
        // read.
        if (_model && _model->Recording()) {
            _daily.ShareRequested.Raise(*_model->Recording(), _model->Day().Text());
        }
    });
    // Over the result, which stays the modal window until the player leaves it.
    _viewEvents += view->CalendarClick.Subscribe([this] {
        _Aggregator.MessagePublisher().Publish<Messages::UIOpenWindowMessage>(
            std::make_shared<Common::BaseWindowModel>(WindowTypes::DailyCalendar(), 0, false));
    });
    _viewEvents += view->Close.Subscribe([this] {
        Close(Common::WindowResult::Undefined);
        _Aggregator.MessagePublisher().Publish<Messages::GameOverMessage>(false);
    });
}

void UIDailyResultController::OnClose() {
    _viewEvents.Dispose();
    _model.reset();
}

}  // namespace Tessera::UI
