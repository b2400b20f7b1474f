#include "game/replay/ReplayVerifier.h"

#include "game/gameplay/PlaySession.h"
#include "game/replay/HeadlessGame.h"

#include <variant>

namespace Tessera::Replay {

ReplayVerifier::Outcome ReplayVerifier::Verify(const ActionRecording& recording, const GamePlay::PlayRules& rules) {
    HeadlessGame game(rules, recording);
    GamePlay::PlaySession& session = game.Session();
    std::int64_t step = 0;
    const auto stepTo = [&](std::int64_t until) {
        for (; step < until; ++step) {
            session.Step(recording.StepSeconds);
        }
    };
    for (const RecordedAction& recorded : recording.Actions) {
        stepTo(recorded.Step);
        if (const auto* gift = std::get_if<RecordedAction::Gift>(&recorded.What)) {
            game.Give(gift->Uid, gift->Count);
        } else {
            session.Apply(std::get<GamePlay::PlayAction>(recorded.What));
        }
    }
    stepTo(recording.Steps);
    Outcome outcome;
    outcome.BoardHash = game.BoardHash();
    outcome.Score = game.Score();
    outcome.GameSeconds = static_cast<double>(recording.Steps) * recording.StepSeconds;
    outcome.IsMatch = outcome.BoardHash == recording.BoardHash && outcome.Score == recording.Score;
    return outcome;
}

}  // namespace Tessera::Replay
