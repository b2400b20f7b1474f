/*
 * Builds the analytics events of a level's start, end and level-up. Each constructor gives its
 * event name to the base, writes to the log and fills _data with the parameters to report, while
 * the typed members hold values for the getters. Only LevelUpEvent puts the level number into
 * _data here.
 */
#include "game/services/LevelEvents.h"

#include "engine/core/Log.h"
#include "game/gameplay/GameMode.h"

#include <utility>

namespace Tessera::Analytics {

// Compares addresses, not contents: a copy of the stage mode would be named "infinity".
std::string GameModeParameter(const GamePlay::IGameMode& mode) {
    return &mode == &GamePlay::GameMode::Stage() ? "stage" : "infinity";
}

namespace {

// A game at the usual pace gets no "pace" key at all, so its absence is what tells the two apart.
void MarkPace(Common::JsonValue& data, bool isRelaxedPace) {
    if (isRelaxedPace) {
        data["pace"] = "relaxed";
    }
}

}  // namespace

LevelStartedEvent::LevelStartedEvent(int level, int count, const GamePlay::IGameMode& mode, bool isRelaxedPace)
    : BaseAnalyticsEvent("level_start"), _level(level), _count(count), _mode(&mode) {
    Engine::Log::Info("START Level " + std::to_string(level) + " " + std::to_string(count));
    Engine::Log::Info("LEVEL_COUNT = " + std::to_string(count));
    _data["game_mode"] = GameModeParameter(mode);
    _data["level_count"] = count;
    MarkPace(_data, isRelaxedPace);
}

LevelFinishedEvent::LevelFinishedEvent(int level, std::string result, int time, int count, const GamePlay::IGameMode& mode, int score,
                                       int continues, bool isRelaxedPace)
    : BaseAnalyticsEvent("level_finish"),
      _level(level),
      _result(std::move(result)),
      _time(time),
      _count(count),
      _mode(&mode),
      _score(score),
      _continues(continues) {
    Engine::Log::Info("LEVEL_FINISH");
    _data["game_mode"] = GameModeParameter(mode);
    // Reads the member because the parameter was already moved from in the initializer list.
    _data["result"] = _result;
    _data["time"] = time;
    _data["progress"] = score;
    _data["continue"] = continues;
    _data["level_count"] = count;
    MarkPace(_data, isRelaxedPace);
}

LevelUpEvent::LevelUpEvent(int level) : BaseAnalyticsEvent("level_up"), _level(level) {
    Engine::Log::Info("LEVEL_= " + std::to_string(level));
    _data["level"] = level;
}

}  // namespace Tessera::Analytics
