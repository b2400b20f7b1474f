#pragma once

#include "game/services/BaseAnalyticsEvent.h"

#include <string>

namespace Tessera::GamePlay {
class IGameMode;
}

namespace Tessera::Analytics {

// "stage" for the stage mode, "infinity" for every other.
std::string GameModeParameter(const GamePlay::IGameMode& mode);

// A level was started or restarted; the count includes this start.
class LevelStartedEvent final : public BaseAnalyticsEvent {
public:
    // A game at the relaxed pace carries "pace": "relaxed", so it is counted apart.
    LevelStartedEvent(int level, int count, const GamePlay::IGameMode& mode, bool isRelaxedPace = false);
    int Level() const { return _level; }
    int Count() const { return _count; }
    const GamePlay::IGameMode& Mode() const { return *_mode; }

private:
    int _level;
    int _count;
    const GamePlay::IGameMode* _mode;
};

// A level ended: "win", "restart" or "leave"; time in whole seconds.
class LevelFinishedEvent final : public BaseAnalyticsEvent {
public:
    LevelFinishedEvent(int level, std::string result, int time, int count, const GamePlay::IGameMode& mode, int score, int continues,
                       bool isRelaxedPace = false);
    int Level() const { return _level; }
    const std::string& Result() const { return _result; }
    int Time() const { return _time; }
    int Count() const { return _count; }
    const GamePlay::IGameMode& Mode() const { return *_mode; }
    int Score() const { return _score; }
    int Continues() const { return _continues; }

private:
    int _level;
    std::string _result;
    int _time;
    int _count;
    const GamePlay::IGameMode* _mode;
    int _score;
    int _continues;
};

// A stage level was won; the new level.
class LevelUpEvent final : public BaseAnalyticsEvent {
public:
    explicit LevelUpEvent(int level);
    int Level() const { return _level; }

private:
    int _level;
};

}  // namespace Tessera::Analytics
