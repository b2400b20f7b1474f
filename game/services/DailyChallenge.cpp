/*
 * Derives the day from the calendar on each call rather than storing it, so a running game moves
 * to the next day at UTC midnight.
 */
#include "game/services/DailyChallenge.h"

#include "engine/core/WallClock.h"

namespace Tessera::Services {

DailyChallenge::DailyChallenge(const Engine::DataFolder& folder, const Engine::WallClock& calendar,
                               std::optional<GamePlay::DailyDate> fixedDay)
    : _calendar(calendar), _fixedDay(fixedDay), _records(folder) {}

GamePlay::DailyDate DailyChallenge::Today() const {
    return GamePlay::DailyDate::FromUnixSeconds(_calendar.NowUnixSeconds());
}

}  // namespace Tessera::Services
