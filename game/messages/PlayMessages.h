#pragma once

#include "game/gameplay/IGameMode.h"
#include "game/messages/BaseMessage.h"

#include <string>
#include <utility>
#include <vector>

namespace Tessera::Messages {

// A play button: start that mode, or offer to continue its saved game unless
// the start is forced (replays force it).
class ButtonPlayClickMessage final : public BaseRecordMessage {
public:
    ButtonPlayClickMessage(const GamePlay::IGameMode& mode, bool forceStart) : _mode(&mode), _forceStart(forceStart) {}
    const GamePlay::IGameMode& Mode() const { return *_mode; }
    bool ForceStart() const { return _forceStart; }

private:
    const GamePlay::IGameMode* _mode;
    bool _forceStart;
};

// The continue-game window's answer: a new game, or the saved one.
class StartGameMessage final : public IMessage {
public:
    StartGameMessage(bool isNewGame, const GamePlay::IGameMode& mode) : _isNewGame(isNewGame), _mode(&mode) {}
    bool IsNewGame() const { return _isNewGame; }
    const GamePlay::IGameMode& Mode() const { return *_mode; }

private:
    bool _isNewGame;
    const GamePlay::IGameMode* _mode;
};

class PauseMessage final : public BaseRecordMessage {
public:
    explicit PauseMessage(bool isPause) : _isPause(isPause) {}
    bool IsPause() const { return _isPause; }

private:
    bool _isPause;
};

// The player asks the coach what to do now (the pause window's hint, or the H key).
class HintMessage final : public IMessage {};

// The coach's answer for the play screen to show: the cell of the piece to
// touch, then the cells the finger goes through; empty when no drag beats
// leaving the board as it is.
class ShowHintMessage final : public IMessage {
public:
    explicit ShowHintMessage(std::vector<int> cells) : _cells(std::move(cells)) {}
    const std::vector<int>& Cells() const { return _cells; }

private:
    std::vector<int> _cells;
};

// Restart the level, or leave to the main menu.
class GameOverMessage final : public BaseRecordMessage {
public:
    explicit GameOverMessage(bool isRestart) : _isRestart(isRestart) {}
    bool IsRestart() const { return _isRestart; }

private:
    bool _isRestart;
};

// Asks the play session to log its board's hash and the score under a
// heading, in one greppable line, so a recorded game and its playback can be
// compared for an exact reproduction.
class ReplayReportMessage final : public IMessage {
public:
    explicit ReplayReportMessage(std::string heading) : _heading(std::move(heading)) {}
    const std::string& Heading() const { return _heading; }

private:
    std::string _heading;
};

// The game in progress as a seed-and-actions replay file, from its start up
// to now: the play screen hands it over when the recording stops or the game
// is left during one, and the recorder writes the last it got.
class SessionRecordMessage final : public IMessage {
public:
    explicit SessionRecordMessage(std::string text) : _text(std::move(text)) {}
    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

// A tick of the spawn timer.
class GamePlayTimerMessage final : public IMessage {
public:
    GamePlayTimerMessage(float time, float period) : _time(time), _period(period) {}
    // Seconds elapsed on the spawn timer.
    float Time() const { return _time; }
    // Seconds between two lines in this game (longer at the relaxed pace).
    float Period() const { return _period; }

private:
    float _time;
    float _period;
};

// A merge outside the tutorial made the milestone value.
class Merge20Message final : public BaseRecordMessage {};

class GenerateLinesMessage final : public BaseRecordMessage {};

class PlayerClickCloseMessage final : public BaseRecordMessage {
public:
    explicit PlayerClickCloseMessage(bool saveProgress) : _saveProgress(saveProgress) {}
    bool SaveProgress() const { return _saveProgress; }

private:
    bool _saveProgress;
};

}  // namespace Tessera::Messages
