#pragma once

#include "game/replay/ActionRecording.h"
#include "game/replay/HeadlessGame.h"

#include "engine/core/Event.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Tessera::GamePlay {
struct PlayRules;
}

namespace Tessera::Replay {

// A seed-and-actions recording shown as a film: a headless game set up from
// its header that is played forward at a chosen speed, paused, sent to any
// moment of game time, moved one action at a time, and handed over as the
// start of a game of one's own ("play on from here").
//
// Where the game stands is counted in steps of the recording and in actions
// taken: a moment "at step s" has every action stamped up to s applied. A
// move back plays the game again from its start, since the rules keep no
// state that could be wound back; a move forward goes on from where the game
// is. Both are bounded by one headless run of the whole recording, which the
// theatre's benchmark keeps far below a frame's worth of waiting.
class ReplayTheatre final {
public:
    // The speeds offered, in game seconds per real second.
    static constexpr std::array<int, 4> Speeds{1, 2, 4, 8};
    // Game seconds between two points of the score curve.
    static constexpr double CurveSeconds = 1.0;

    // The rules must outlive the theatre. Throws std::invalid_argument,
    // saying why, when the header cannot be set up (no mode, a board that
    // does not load). The theatre starts paused at the recording's start.
    ReplayTheatre(const GamePlay::PlayRules& rules, ActionRecording recording);
    ~ReplayTheatre();
    ReplayTheatre(const ReplayTheatre&) = delete;
    ReplayTheatre& operator=(const ReplayTheatre&) = delete;

    const ActionRecording& Recording() const { return _recording; }
    // The game as it stands now. A move back replaces it by a new one:
    // Replacing is raised first, while the old one still stands, so whoever
    // shows it lets go of it; Game() is the new one once the move is over.
    HeadlessGame& Game() { return *_game; }
    const HeadlessGame& Game() const { return *_game; }
    Engine::Event<>& Replacing() { return _replacing; }

    std::int64_t Step() const { return _step; }
    // Actions of the recording applied so far.
    std::size_t ActionsDone() const { return _actionsDone; }
    double Seconds() const { return static_cast<double>(_step) * _recording.StepSeconds; }
    double DurationSeconds() const { return static_cast<double>(_recording.Steps) * _recording.StepSeconds; }
    bool IsAtEnd() const { return _step >= _recording.Steps && _actionsDone >= _recording.Actions.size(); }

    bool IsPaused() const { return _isPaused; }
    // Playing on from the end starts the film again.
    void SetIsPaused(bool isPaused);
    int Speed() const { return _speed; }
    // One of Speeds; any other value is ignored with a log line.
    void SetSpeed(int speed);
    // Real seconds went by: while playing, the game goes on by Speed times
    // as much game time, in whole steps (the rest waits for the next call),
    // and pauses at the end of the recording.
    void Advance(double realSeconds);

    // Sends the game to that step (clamped to the recording), every action
    // stamped up to it applied.
    void Seek(std::int64_t step);
    void SeekSeconds(double seconds);
    // The moment that action was done at, every action before it applied and
    // it not yet (clamped to the recording's actions).
    void SeekBefore(std::size_t action);
    // The moment right after the next action was applied; false at the last.
    bool StepForward();
    // The moment right after the action before the last applied one (the
    // start when there is none); false when no action is applied yet.
    bool StepBack();

    // The score at every CurveSeconds of game time from the start to the end
    // of the recording, both included.
    const std::vector<int>& ScoreCurve() const { return _scoreCurve; }

    // The recording of the game up to now, to be played on by a player: the
    // same header, the actions applied so far, its end here.
    ActionRecording PlayOnFromHere() const;

private:
    // Plays on to the moment of that many steps with that many actions applied.
    void GoTo(std::int64_t step, std::size_t actionsDone);
    void Restart();
    void ApplyNext();

    const GamePlay::PlayRules& _rules;
    ActionRecording _recording;
    std::unique_ptr<HeadlessGame> _game;
    std::int64_t _step = 0;
    std::size_t _actionsDone = 0;
    std::vector<int> _scoreCurve;
    bool _isPaused = true;
    int _speed = 1;
    // Game seconds of playback not yet made into a whole step.
    double _carried = 0.0;
    Engine::Event<> _replacing;
};

}  // namespace Tessera::Replay
