/*
 * Playback, seeks and single-action moves are all reduced to a target pair, a step and a count of
 * applied actions, which GoTo reaches by running the headless game. Restart puts a fresh game in
 * place and zeroes both counters, so the game and its counters stay in agreement. The constructor
 * runs the film once for the score curve, then rewinds.
 */
#include "game/replay/ReplayTheatre.h"

#include "engine/core/Log.h"
#include "game/gameplay/PlayRules.h"

#include <algorithm>
#include <cmath>

namespace Tessera::Replay {

ReplayTheatre::ReplayTheatre(const GamePlay::PlayRules& rules, ActionRecording recording)
    : _rules(rules), _recording(std::move(recording)) {
    Restart();
    // The curve is drawn from one run of the whole film, sampled on the way.
    const auto curveSteps = std::max<std::int64_t>(1, std::llround(CurveSeconds / _recording.StepSeconds));
    // With steps of 0.02 s the stride is 50, so a film of 120 steps is sampled at 0, 50, 100 and
    // 120. The min makes the last sample land on the end; a film of no steps gives one point.
    for (std::int64_t step = 0;; step = std::min(step + curveSteps, _recording.Steps)) {
        Seek(step);
        _scoreCurve.push_back(_game->Score());
        if (step >= _recording.Steps) {
            break;
        }
    }
    Restart();
}

ReplayTheatre::~ReplayTheatre() = default;

void ReplayTheatre::SetIsPaused(bool isPaused) {
    if (!isPaused && IsAtEnd()) {
        Seek(0);
    }
    _isPaused = isPaused;
    _carried = 0.0;
}

void ReplayTheatre::SetSpeed(int speed) {
    if (std::find(Speeds.begin(), Speeds.end(), speed) == Speeds.end()) {
        Engine::Log::Warning("A replay cannot be played at " + std::to_string(speed) + " times its speed");
        return;
    }
    _speed = speed;
}

void ReplayTheatre::Advance(double realSeconds) {
    if (_isPaused || realSeconds <= 0.0) {
        return;
    }
    // At speed 4 and steps of 0.02 s, 0.016 real seconds add 0.064: three steps are played and
    // 0.004 stays carried.
    _carried += realSeconds * _speed;
    const auto steps = static_cast<std::int64_t>(std::floor(_carried / _recording.StepSeconds));
    _carried -= static_cast<double>(steps) * _recording.StepSeconds;
    Seek(_step + steps);
    if (IsAtEnd()) {
        _isPaused = true;
        _carried = 0.0;
    }
}

void ReplayTheatre::Seek(std::int64_t step) {
    step = std::clamp<std::int64_t>(step, 0, _recording.Steps);
    const auto& actions = _recording.Actions;
    // Relies on actions being sorted by step. For stamps 3, 5, 5, 8 and step 5 the count is 3.
    const auto upTo = std::upper_bound(actions.begin(), actions.end(), step,
                                       [](std::int64_t at, const RecordedAction& action) { return at < action.Step; });
    GoTo(step, static_cast<std::size_t>(upTo - actions.begin()));
}

void ReplayTheatre::SeekSeconds(double seconds) {
    Seek(std::llround(seconds / _recording.StepSeconds));
}

void ReplayTheatre::SeekBefore(std::size_t action) {
    const auto& actions = _recording.Actions;
    action = std::min(action, actions.size());
    GoTo(action < actions.size() ? actions[action].Step : _recording.Steps, action);
}

bool ReplayTheatre::StepForward() {
    if (_actionsDone >= _recording.Actions.size()) {
        return false;
    }
    GoTo(std::max(_step, _recording.Actions[_actionsDone].Step), _actionsDone + 1);
    return true;
}

bool ReplayTheatre::StepBack() {
    if (_actionsDone == 0) {
        return false;
    }
    const std::size_t actionsDone = _actionsDone - 1;
    GoTo(actionsDone == 0 ? 0 : _recording.Actions[actionsDone - 1].Step, actionsDone);
    return true;
}

ActionRecording ReplayTheatre::PlayOnFromHere() const {
    ActionRecording start = _recording;
    start.Actions.resize(_actionsDone);
    start.Steps = _step;
    start.BoardHash = _game->BoardHash();
    start.Score = _game->Score();
    return start;
}

void ReplayTheatre::GoTo(std::int64_t step, std::size_t actionsDone) {
    // The action count is compared too, because undoing one of several actions on the same step
    // leaves the step unchanged.
    if (step < _step || actionsDone < _actionsDone) {
        Restart();
    }
    const auto& actions = _recording.Actions;
    // Fetched after the restart, which destroys the game an earlier session came from.
    GamePlay::PlaySession& session = _game->Session();
    while (_actionsDone < actionsDone) {
        // An action stamped s is applied after s steps have run and before the next.
        for (; _step < actions[_actionsDone].Step; ++_step) {
            session.Step(_recording.StepSeconds);
        }
        ApplyNext();
    }
    for (; _step < step; ++_step) {
        session.Step(_recording.StepSeconds);
    }
}

void ReplayTheatre::Restart() {
    // The old game goes only once the new one stands, so a throw leaves the theatre as it was.
    auto game = std::make_unique<HeadlessGame>(_rules, _recording);
    if (_game) {
        _replacing.Raise();
    }
    _game = std::move(game);
    _step = 0;
    _actionsDone = 0;
}

void ReplayTheatre::ApplyNext() {
    _game->Apply(_recording.Actions[_actionsDone]);
    ++_actionsDone;
}

}  // namespace Tessera::Replay
