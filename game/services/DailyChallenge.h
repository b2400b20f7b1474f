#pragma once

#include "engine/core/Event.h"
#include "game/gameplay/DailyDate.h"
#include "game/profile/DailyRecords.h"

#include <optional>

namespace Engine {
class DataFolder;
class WallClock;
}  // namespace Engine
namespace Tessera::Replay {
struct ActionRecording;
}

namespace Tessera::Services {

// The daily challenge as the screens see it: which day is played (today,
// or the day the command line set), what today is by the engine's calendar
// (only today's game can be ranked), and the player's records.
class DailyChallenge final {
public:
    // The folder and the calendar must outlive the challenge. A fixed day is played instead of today, never ranked unless it is today.
    DailyChallenge(const Engine::DataFolder& folder, const Engine::WallClock& calendar, std::optional<GamePlay::DailyDate> fixedDay);

    // Today in UTC, by the calendar.
    GamePlay::DailyDate Today() const;
    // The day a new daily game plays.
    GamePlay::DailyDate Day() const { return _fixedDay.value_or(Today()); }
    Profile::DailyRecords& Records() { return _records; }
    const Profile::DailyRecords& Records() const { return _records; }

    // The result window's share button, with the run just played and its
    // day (YYYY-MM-DD); whoever shares runs (a link, the clipboard) subscribes.
    Engine::Event<const Replay::ActionRecording&, const std::string&> ShareRequested;

private:
    const Engine::WallClock& _calendar;
    std::optional<GamePlay::DailyDate> _fixedDay;
    Profile::DailyRecords _records;
};

}  // namespace Tessera::Services
