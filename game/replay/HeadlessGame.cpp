/*
 * Rebuilds a game from a recording's header and plays recorded actions into it with no screen. The
 * constructor fills the stock, creates the session on the game's own bus, profile and generator,
 * then starts a new game or loads the saved board. Apply then sends each action to the session or
 * to the stock.
 */
#include "game/replay/HeadlessGame.h"

#include "game/model/BoardHash.h"
#include "game/model/GameField.h"
#include "game/profile/ITutorialManager.h"

#include <vector>

#include <stdexcept>
#include <variant>

namespace Tessera::Replay {

// The tutorial is over: lines come from the seed, as they did when the game was played.
class HeadlessGame::Quiet final : public Tutorial::ITutorialManager {
public:
    bool IsActiveTutorial() const override { return false; }
    bool CanCapture(int /*cellIndex*/) const override { return true; }
};

HeadlessGame::HeadlessGame(const GamePlay::PlayRules& rules, const ActionRecording& header)
    : _rules(rules), _random(header.Seed), _quiet(std::make_unique<Quiet>()) {
    if (!header.Mode) {
        throw std::invalid_argument("the recording names no game mode");
    }
    std::vector<Common::ConsumablePair> stock;
    for (const auto& [uid, count] : header.Stock) {
        stock.push_back({uid, count});
    }
    // The stock goes in before the session exists, so it is there from the session's first step.
    _profile.Inventory().Inventory().UpdateConsumables(std::move(stock));
    _session = std::make_unique<GamePlay::PlaySession>(GamePlay::PlaySessionSetup{
        *header.Mode, *_rules.Config, *_rules.Grid, *_quiet, _bus, _profile, _random, _rules.Tables, _rules.Offers, nullptr, {}});
    if (header.Board.is_null()) {
        _session->NewGame();
        return;
    }
    std::string problem;
    auto& field = _session->GameField().Field();
    // SetData runs only if CanSetData accepts the board. A refusal from either ends construction
    // with an exception.
    if (!field.CanSetData(header.Board, problem) || !field.SetData(header.Board)) {
        throw std::invalid_argument("its saved board cannot be loaded: " + problem);
    }
    _session->Start();
}

// Defined here because the header only declares Quiet, and deleting it needs the whole type. The
// session goes first, while the bus, profile and generator it was given still exist.
HeadlessGame::~HeadlessGame() {
    _session.reset();
}

void HeadlessGame::Give(const std::string& uid, int count) {
    auto& inventory = _profile.Inventory().Inventory();
    // Passes the new total rather than the difference: 3 held and 2 given makes 5.
    inventory.UpdateConsumables({{uid, inventory.GetConsumableCount(uid) + count}});
}

void HeadlessGame::Apply(const RecordedAction& recorded) {
    if (const auto* gift = std::get_if<RecordedAction::Gift>(&recorded.What)) {
        Give(gift->Uid, gift->Count);
    } else {
        _session->Apply(std::get<GamePlay::PlayAction>(recorded.What));
    }
}

std::uint64_t HeadlessGame::BoardHash() const {
    return Model::Field::BoardHash(_session->GameField().Field());
}

int HeadlessGame::Score() const {
    // Read from the profile's stock, so a gift of the score consumable counts too.
    return _profile.Count(_rules.Config->ScoreConsumable()->Uid());
}

std::map<std::string, int> HeadlessGame::StockOf(const Configs::IGamePlayConfig& config, const Profile::IUserProfile& profile) {
    std::map<std::string, int> stock;
    for (const auto* item : {&config.ScoreConsumable(), &config.LevelConsumable(), &config.MaxValueConsumable(), &config.FrozeConsumable(),
                             &config.Remove3LineConsumable()}) {
        stock[(*item)->Uid()] = profile.Inventory().Inventory().GetConsumableCount((*item)->Uid());
    }
    return stock;
}

}  // namespace Tessera::Replay
