/*
 * Fills the statistics window from the profile for one pair of mode and kind of game. A tab click
 * changes _mode or _kind and then calls Show, which reads the figures afresh, formats each row's
 * text and hands texts, tabs and chart to the view. Number and Duration do the formatting with
 * separators and patterns from the locale service. The view is held by handle and its events by
 * _viewEvents, and both are let go in OnClose.
 */
#include "game/ui/UIStatisticsController.h"

#include "game/gameplay/GameMode.h"
#include "game/locale/LocaleService.h"
#include "game/locale/LocalizedItem.h"
#include "game/profile/DailyRecords.h"
#include "game/profile/IUserProfile.h"
#include "game/services/DailyChallenge.h"
#include "game/ui/WindowTypes.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Tessera::UI {

namespace {

// The modes in the order of their tabs. The daily challenge's mode joins
// here as a tab of its own, and its streak as a row of its own.
std::array<const GamePlay::IGameMode*, 3> Modes() {
    // The view reports a mode tab by its place, which indexes this array, so the template's tabs
    // must stand in the same order.
    return {&GamePlay::GameMode::Endless(), &GamePlay::GameMode::Stage(), &GamePlay::GameMode::Daily()};
}

}  // namespace

UIStatisticsController::UIStatisticsController(const Common::UIAggregator& aggregator, const Profile::IUserProfile& profile,
                                               const Locale::LocaleService& locale, const Services::DailyChallenge* daily)
    : Window(aggregator, WindowTypes::Statistics(), false), _profile(profile), _locale(locale), _daily(daily) {}

std::string UIStatisticsController::Number(std::int64_t value, const std::string& separator) {
    // The sign is set aside first, so that it isn't counted as a digit when grouping.
    const std::string digits = std::to_string(value < 0 ? -value : value);
    std::string grouped = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in where the digits left are a multiple of three: in 12345 at i = 2,
        // with three left, giving "12,345". The test for i > 0 keeps 123 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped += separator;
        }
        grouped += digits[i];
    }
    return grouped;
}

void UIStatisticsController::OnInitialize(const std::shared_ptr<const Common::BaseWindowModel>& /*model*/) {
    UIStatisticsView* view = CreateView<UIStatisticsView>("UIStatisticsView", Common::GUILayer::Windows);
    if (!view) {
        return;
    }
    _view = view->GetHandle<UIStatisticsView>();
    _mode = 0;
    _kind = Profile::GameKind::Ranked;
    _viewEvents += view->ModeClick.Subscribe([this](std::size_t mode) {
        // A tab beyond the known modes picks the last one, which keeps _mode a valid index for
        // Show.
        _mode = std::min(mode, Modes().size() - 1);
        Show();
    });
    _viewEvents += view->KindClick.Subscribe([this](std::size_t kind) {
        _kind = Profile::AllGameKinds[std::min(kind, Profile::AllGameKinds.size() - 1)];
        Show();
    });
    _viewEvents += view->Close.Subscribe([this] { Close(Common::WindowResult::Undefined); });
    Show();
}

void UIStatisticsController::OnClose() {
    _viewEvents.Dispose();
    _view = {};
}

std::string UIStatisticsController::Duration(double seconds) const {
    // Negative times count as zero and fractions of a second are dropped.
    const auto whole = static_cast<std::int64_t>(std::floor(std::max(0.0, seconds)));
    // From an hour on, seconds are left out: 3725 gives "1" and "02" for the hours' pattern, while
    // 125 gives "2" and "05" for the minutes' one.
    if (whole >= 3600) {
        return Locale::LocalizedItem::Compose(_locale.GetString("stats_hours"), {Number(whole / 3600, _locale.GetString("number_group")),
                                                                                 fmt::format("{:02}", whole / 60 % 60)});
    }
    return Locale::LocalizedItem::Compose(_locale.GetString("stats_minutes"),
                                          {std::to_string(whole / 60), fmt::format("{:02}", whole % 60)});
}

void UIStatisticsController::Show() {
    UIStatisticsView* view = _view.Get();
    if (!view) {
        return;
    }
    const GamePlay::IGameMode& mode = *Modes()[_mode];
    const Profile::ModeFigures& figures = _profile.Statistics().Figures(mode.Name(), _kind);
    // The ranked best is the profile's own, which saves from before the figures were kept hold as well.
    const std::int32_t best =
        _kind == Profile::GameKind::Ranked ? std::max(figures.BestScore, _profile.Info().GetBestScore(mode)) : figures.BestScore;
    const std::string separator = _locale.GetString("number_group");
    // One slot per row, filled by the row's enum value, so the order of the calls below doesn't
    // matter but the view's value labels must follow the enum.
    std::vector<std::string> values(static_cast<std::size_t>(Row::Count));
    const auto set = [&values](Row row, std::string text) { values[static_cast<std::size_t>(row)] = std::move(text); };
    set(Row::GamesPlayed, Number(figures.GamesPlayed, separator));
    set(Row::TimePlayed, Duration(figures.SecondsPlayed));
    set(Row::BestScore, Number(best, separator));
    set(Row::HighestPiece, Number(figures.HighestPiece, separator));
    set(Row::Merges, Number(figures.Merges, separator));
    set(Row::LongestChain, Number(figures.LongestChain, separator));
    set(Row::AverageGame, Duration(figures.AverageGameSeconds()));
    set(Row::LongestGame, Duration(figures.LongestGameSeconds));
    // Modes are told apart by address, which relies on Daily() giving the same object on every
    // call.
    const bool isDaily = &mode == &GamePlay::GameMode::Daily();
    set(Row::DailyStreak, isDaily && _daily ? Number(_daily->Records().Streak(_daily->Today()), separator) : "");
    view->ShowRow(static_cast<std::size_t>(Row::DailyStreak), isDaily);
    view->SelectTabs(_mode, static_cast<std::size_t>(_kind));
    view->ShowValues(values);
    // With no scores max_element would return the end, which must not be read.
    const std::int32_t top = figures.LastScores.empty() ? 0 : *std::max_element(figures.LastScores.begin(), figures.LastScores.end());
    view->ShowChart(figures.LastScores, Number(top, separator));
}

}  // namespace Tessera::UI
