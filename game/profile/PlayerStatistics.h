#pragma once

#include "common/json/Json.h"
#include "game/profile/GameKind.h"
#include "game/profile/GameRecord.h"
#include "game/profile/ModeFigures.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Tessera::Profile {

// The player's figures: per mode (keyed by the mode's name, so a new mode is
// a new key) and per kind of game, and the game of each mode in progress.
//
// Saved under "Statistics" as
//   {"Version": 1,
//    "Modes": {"<mode>": {"<kind>": {"Games": n, "Seconds": s, "Best": n, "Highest": n,
//                                    "Merges": n, "Chain": n, "Longest": s, "Last": [n, ...]}}},
//    "InProgress": {"<mode>": {"Score": n, "Seconds": s, "Merges": n, "Chain": n, "Highest": n,
//                              "Relaxed": b, "Assisted": b}}}
// with kinds "Ranked", "Relaxed" and "Assisted". A save without it (every
// save before the figures were kept) starts them empty.
class PlayerStatistics final {
public:
    static constexpr const char* StatisticsKey = "Statistics";
    static constexpr std::int32_t Version = 1;

    // All zero for a mode and kind never finished.
    const ModeFigures& Figures(std::string_view mode, GameKind kind) const;
    // The modes with a finished game, by name.
    std::vector<std::string> Modes() const;

    // The mode's game in progress, or null.
    GameRecord* InProgress(std::string_view mode);
    const GameRecord* InProgress(std::string_view mode) const;
    // The mode's game in progress, started now (at that pace) when there is none.
    GameRecord& Play(std::string_view mode, bool isRelaxed);
    // The mode's game in progress is over: a played one joins its figures,
    // once, since it is no longer in progress afterwards.
    void Finish(std::string_view mode);

    void FillData(Common::JsonValue& data) const;
    // Restores from data["Statistics"]; without it, nothing changes. A form
    // of another version is reported and leaves the figures empty.
    void Update(const Common::JsonValue& data);
    // Whether Update reads all of a saved form's figures: true without them,
    // otherwise false with what is wrong in `problem`.
    static bool IsSavedForm(const Common::JsonValue& data, std::string& problem);

private:
    using KindFigures = std::array<ModeFigures, AllGameKinds.size()>;

    std::map<std::string, KindFigures, std::less<>> _figures;
    std::map<std::string, GameRecord, std::less<>> _inProgress;
};

}  // namespace Tessera::Profile
