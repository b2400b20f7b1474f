/*
 * Fills the calendar window from the daily challenge's records: OnInitialize turns each calendar
 * day into a cell's data, hands the list with best and streak to the view, and closes with Back
 * when the view asks to.
 */
#include "game/ui/UIDailyCalendarController.h"

#include "game/services/DailyChallenge.h"
#include "game/ui/UIDailyCalendarView.h"
#include "game/ui/WindowTypes.h"

namespace Tessera::UI {

UIDailyCalendarController::UIDailyCalendarController(const Common::UIAggregator& aggregator, const Services::DailyChallenge& daily)
    : Window(aggregator, WindowTypes::DailyCalendar(), false), _daily(daily) {}

void UIDailyCalendarController::OnInitialize(const std::shared_ptr<const Common::BaseWindowModel>&) {
    auto* view = CreateView<UIDailyCalendarView>("UIDailyCalendarView", Common::GUILayer::Windows);
    if (!view) {
        return;
    }
    // Read once, so the list, the best, the streak and the today mark all refer to the same date
    // even if midnight passes meanwhile.
    const GamePlay::DailyDate today = _daily.Today();
    std::vector<UIDailyCalendarView::Day> days;
    for (const Profile::DailyDay& day : _daily.Records().Calendar(today)) {
        // Day and month, the way a calendar's square says it.
        days.push_back(
            {std::to_string(day.Date.Day()) + "/" + std::to_string(day.Date.Month()), day.IsRanked, day.Score, day.Date == today});
    }
    view->ShowDays(days, _daily.Records().BestOfCalendar(today), _daily.Records().Streak(today));
    _close = view->Close.Subscribe([this] { Close(Common::WindowResult::Back); });
}

}  // namespace Tessera::UI
