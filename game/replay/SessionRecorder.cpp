/*
 * Cuts elapsed time into fixed steps for a play session and logs actions and gifts against the
 * count of steps taken so far. Only Step raises that count. Finish returns a copy with the ending
 * filled in, so the recorder's own log stays open.
 */
#include "game/replay/SessionRecorder.h"

#include "game/gameplay/PlaySession.h"

#include <utility>

namespace Tessera::Replay {

SessionRecorder::SessionRecorder(ActionRecording header) : _recording(std::move(header)) {
    _recording.Actions.clear();
    _recording.Steps = 0;
}

void SessionRecorder::Advance(GamePlay::PlaySession& session, double seconds) {
    _carried += seconds;
    // With steps of 0.25 s, 0.6 s runs two and carries about 0.1 s over. StepSeconds must be above
    // zero, or the loop would not end.
    while (_carried >= _recording.StepSeconds) {
        _carried -= _recording.StepSeconds;
        Step(session);
    }
}

void SessionRecorder::Step(GamePlay::PlaySession& session) {
    if (session.Pauses().IsStopped()) {
        return;
    }
    session.Step(_recording.StepSeconds);
    ++_recording.Steps;
}

bool SessionRecorder::Apply(GamePlay::PlaySession& session, const GamePlay::PlayAction& action) {
    _recording.Actions.push_back({_recording.Steps, action});
    return session.Apply(action);
}

void SessionRecorder::Gave(const std::string& uid, int count) {
    _recording.Actions.push_back({_recording.Steps, RecordedAction::Gift{uid, count}});
}

ActionRecording SessionRecorder::Finish(std::uint64_t boardHash, int score) const {
    ActionRecording recording = _recording;
    recording.BoardHash = boardHash;
    recording.Score = score;
    return recording;
}

}  // namespace Tessera::Replay
