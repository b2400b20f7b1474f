#pragma once

#include "common/windows/Window.h"
#include "engine/core/CompositeSubscription.h"
#include "engine/scene/Handle.h"
#include "game/profile/GameKind.h"
#include "game/ui/UIStatisticsView.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Tessera::Locale {
class LocaleService;
}
namespace Tessera::Profile {
class IUserProfile;
}

namespace Tessera::Services {
class DailyChallenge;
}

namespace Tessera::UI {

// The player's statistics from the main menu: the figures of one mode and
// kind of game at a time (the ranked endless ones first), numbers and
// durations written the way the player's language writes them.
class UIStatisticsController final : public Common::Window {
public:
    // The figure rows, in the order they are shown.
    enum class Row : std::size_t {
        GamesPlayed,
        TimePlayed,
        BestScore,
        HighestPiece,
        Merges,
        LongestChain,
        AverageGame,
        LongestGame,
        // The daily challenge's days in a row; shown on its tab only.
        DailyStreak,
        Count
    };

    // All given outlive the window; without the daily challenge its tab shows no streak.
    UIStatisticsController(const Common::UIAggregator& aggregator, const Profile::IUserProfile& profile,
                           const Locale::LocaleService& locale, const Services::DailyChallenge* daily);

    // A whole number with the language's grouping of thousands ("12,345", "12.345").
    static std::string Number(std::int64_t value, const std::string& separator);

protected:
    void OnInitialize(const std::shared_ptr<const Common::BaseWindowModel>& model) override;
    void OnClose() override;

private:
    void Show();
    std::string Duration(double seconds) const;

    const Profile::IUserProfile& _profile;
    const Locale::LocaleService& _locale;
    const Services::DailyChallenge* _daily;
    std::size_t _mode = 0;
    Profile::GameKind _kind = Profile::GameKind::Ranked;
    Engine::Handle<UIStatisticsView> _view;
    Engine::CompositeSubscription _viewEvents;
};

}  // namespace Tessera::UI
