#pragma once

#include "game/gameplay/PlayAction.h"
#include "game/replay/ActionRecording.h"

#include <string>

namespace Tessera::GamePlay {
class PlaySession;
}

namespace Tessera::Replay {

// Records one game in progress as seed and actions while it is played: game
// time goes to the session through it in whole fixed steps, and every action
// (the play screen's drags among them) and every booster given from outside
// the rules goes through it too, stamped with the steps of game time passed. Steps the session stood still for (a
// pause reason held) are not counted, so playback, which never pauses, sees
// each action at the same moment of game time.
class SessionRecorder final {
public:
    // The header of what is to be recorded (mode, seed, stock, the board of
    // a continued game); its actions, steps and ending are the recorder's.
    explicit SessionRecorder(ActionRecording header);

    // Real seconds went by: the session gets the whole fixed steps they make
    // up with what was left over before; the rest waits for the next call.
    void Advance(GamePlay::PlaySession& session, double seconds);
    // One fixed step of game time.
    void Step(GamePlay::PlaySession& session);
    // Applies the action and records it, taken or not (playback refuses it alike).
    bool Apply(GamePlay::PlaySession& session, const GamePlay::PlayAction& action);
    // A booster the screen gave; the caller adds it to the stock.
    void Gave(const std::string& uid, int count);

    // The recording, ended now with this board hash and score.
    ActionRecording Finish(std::uint64_t boardHash, int score) const;
    std::int64_t Steps() const { return _recording.Steps; }

private:
    ActionRecording _recording;
    double _carried = 0.0;
};

}  // namespace Tessera::Replay
