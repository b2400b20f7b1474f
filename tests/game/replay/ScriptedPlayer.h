#pragma once

#include "game/gameplay/IGameMode.h"
#include "game/gameplay/PlayAction.h"
#include "game/gameplay/PlayRequest.h"
#include "game/gameplay/PlayRules.h"
#include "game/gameplay/PlaySession.h"
#include "game/model/BoardPoint.h"
#include "game/model/CellData.h"
#include "game/model/GameField.h"
#include "game/replay/ActionRecording.h"
#include "game/replay/HeadlessGame.h"
#include "game/replay/SessionRecorder.h"

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Tessera::Tests {

// How a scripted player plays one recorded game.
struct PlayScript {
    const GamePlay::IGameMode* Mode = nullptr;
    std::uint64_t Seed = 0;
    // Game seconds recorded.
    double Seconds = 0.0;
    // The stock the game starts with, besides level 1.
    std::map<std::string, int> Stock;
    // Steps between two drags: the fewer, the better the player holds out.
    int StepsPerDrag = 40;
    // Losses answered with a video continue before one is given up (and restarted).
    int Continues = 0;
    // Boosters used, at these game seconds.
    std::vector<std::pair<double, std::string>> Boosters;
    // When above naught: a game played this long first, unrecorded, then
    // left and continued from its saved board, which is what is recorded.
    double ContinuedAfter = 0.0;
};

// Plays a game through the recorder as a simple player would: every few
// steps it drags a single piece standing on top of its column one cell
// sideways (toward a free cell or an equal piece), capture, a move and the
// drop a few steps apart, in board points; it answers every window the
// session asks for (a continue by video while it has some, else it gives up
// and restarts; the next level; an offer, whose video it watches and whose
// booster it is given) and uses boosters when the script says.
class ScriptedPlayer final {
public:
    ScriptedPlayer(const GamePlay::PlayRules& rules, PlayScript script) : _rules(rules), _script(std::move(script)) {}

    Replay::ActionRecording Play() {
        Replay::ActionRecording header;
        header.GameVersion = "test";
        header.Mode = _script.Mode;
        header.Seed = _script.Seed;
        header.Stock = _script.Stock;
        header.Stock[_rules.Config->LevelConsumable()->Uid()] = 1;
        if (_script.ContinuedAfter > 0.0) {
            // The first sitting: played, saved as the game saves a board, left.
            Replay::HeadlessGame first(_rules, header);
            Replay::SessionRecorder unrecorded(header);
            PlayFor(first, unrecorded, _script.ContinuedAfter);
            header.Stock = Replay::HeadlessGame::StockOf(*_rules.Config, first.Profile());
            header.Board = first.Session().GameField().Field().GetData();
            header.Seed = _script.Seed + 1;
        }
        Replay::HeadlessGame game(_rules, header);
        Replay::SessionRecorder recorder(header);
        PlayFor(game, recorder, _script.Seconds);
        return recorder.Finish(game.BoardHash(), game.Score());
    }

private:
    using Action = GamePlay::PlayAction;

    void PlayFor(Replay::HeadlessGame& game, Replay::SessionRecorder& recorder, double seconds) {
        GamePlay::PlaySession& session = game.Session();
        std::deque<GamePlay::PlayRequest> asked;
        auto listening = session.Requested().Subscribe([&](const GamePlay::PlayRequest& request) { asked.push_back(request); });
        std::size_t booster = 0;
        int continues = _script.Continues;
        const auto start = recorder.Steps();
        const auto end = start + static_cast<std::int64_t>(seconds / Replay::ActionRecording::DefaultStepSeconds);
        const auto apply = [&](const Action& action) { recorder.Apply(session, action); };
        for (std::int64_t step = start; recorder.Steps() < end; step = recorder.Steps()) {
            const double now = static_cast<double>(step - start) * Replay::ActionRecording::DefaultStepSeconds;
            while (!asked.empty()) {
                const GamePlay::PlayRequest request = asked.front();
                asked.pop_front();
                switch (request.Type) {
                case GamePlay::PlayRequest::Kind::Lost:
                    if (continues > 0) {
                        --continues;
                        apply(Action::ContinueLost());
                    } else {
                        apply(Action::GiveUp());
                        apply(Action::Restart());
                    }
                    break;
                case GamePlay::PlayRequest::Kind::LevelComplete:
                    apply(Action::NextLevel());
                    break;
                case GamePlay::PlayRequest::Kind::OfferWanted:
                    apply(Action::AnswerOffer(true));
                    if (!request.Uid.empty()) {
                        game.Give(request.Uid, request.Count);
                        recorder.Gave(request.Uid, request.Count);
                    }
                    break;
                case GamePlay::PlayRequest::Kind::BoosterWanted:
                    break;
                }
            }
            if (booster < _script.Boosters.size() && now >= _script.Boosters[booster].first) {
                apply(Action::UseBooster(_script.Boosters[booster].second));
                ++booster;
            }
            const auto phase = (step - start) % _script.StepsPerDrag;
            if (phase == 0) {
                _held = ChooseDrag(session);
                if (_held) {
                    apply(Action::Capture(_held->first, Centre(_held->first), Centre(_held->first)));
                }
            } else if (_held && phase == 4) {
                apply(Action::MoveTo(Centre(_held->second)));
            } else if (_held && phase == 8) {
                apply(Action::Drop(Centre(_held->second)));
                _held.reset();
            }
            recorder.Step(session);
        }
        listening.Dispose();
    }

    Model::Field::BoardPoint Centre(int index) const {
        const int columns = _rules.Grid->CountColumns();
        return Model::Field::BoardPoint::Centre({index % columns, index / columns});
    }

    std::optional<std::pair<int, int>> ChooseDrag(GamePlay::PlaySession& session) const {
        const auto& field = session.GameField().Field();
        const int columns = _rules.Grid->CountColumns();
        for (int index = 0; index < _rules.Grid->Dimensions(); ++index) {
            const auto piece = field.GetCell(index);
            if (!piece || piece->HasLinkedCell(0) || piece->HasLinkedCell(1) || (index >= columns && !field.IsEmpty(index - columns))) {
                continue;
            }
            const int x = index % columns;
            for (const int target : {x + 1 < columns ? index + 1 : -1, x > 0 ? index - 1 : -1}) {
                if (target >= 0 && field.IsEqualValues(index, target)) {
                    return std::pair{index, target};
                }
            }
        }
        for (int index = 0; index < _rules.Grid->Dimensions(); ++index) {
            const auto piece = field.GetCell(index);
            if (!piece || piece->HasLinkedCell(0) || piece->HasLinkedCell(1) || (index >= columns && !field.IsEmpty(index - columns))) {
                continue;
            }
            const int x = index % columns;
            for (const int target : {x > 0 ? index - 1 : -1, x + 1 < columns ? index + 1 : -1}) {
                if (target >= 0 && field.IsEmpty(target)) {
                    return std::pair{index, target};
                }
            }
        }
        return std::nullopt;
    }

    const GamePlay::PlayRules& _rules;
    PlayScript _script;
    std::optional<std::pair<int, int>> _held;
};

}  // namespace Tessera::Tests
