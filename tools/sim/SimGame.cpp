/*
 * Runs one whole game without a screen, with a bot as the player. Run advances the session in
 * fixed steps, and after each step gives a pending answer or lets the bot move if its moment has
 * come. The session talks back through subscriptions, which count turns and merges, end the game,
 * or store an answer for later. All waiting is held as moments of the session's game time, so only
 * the measurement of the bot's thinking uses the real clock.
 */
#include "tools/sim/SimGame.h"

#include "common/inventory/IInventory.h"
#include "engine/core/MessageBus.h"
#include "engine/core/RandomGenerator.h"
#include "engine/core/Time.h"
#include "game/coach/HeadlessServices.h"
#include "game/coach/SessionDrag.h"
#include "game/gameplay/GameMode.h"
#include "game/gameplay/PlaySession.h"
#include "game/model/GameField.h"
#include "game/model/IField.h"

#include <chrono>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

namespace Tessera::Sim {

namespace {

// Marks a moment that never comes: IsDue stays false for it however long the game runs.
constexpr double Never = std::numeric_limits<double>::infinity();
// Sums of fixed steps drift; a moment that is due must not slip a step.
constexpr double DueEpsilon = 1e-9;

// Member order matters here. The profile is built on the bus, and the session on the bus, profile,
// tutorial and random generator, so those are declared first. The subscriptions come after the
// session and are therefore destroyed before it. World and options are held by reference and must
// outlive the game.
class Game final {
public:
    Game(const GamePlay::PlayRules& world, const SimOptions& options, std::uint64_t seed)
        : _world(world),
          _options(options),
          _random(seed),
          _profile(_bus),
          _session(GamePlay::PlaySessionSetup{
              *options.Mode, *world.Config, *world.Grid, _tutorial, _bus, _profile, _random, world.Tables, world.Offers, nullptr, {}}),
          _bot(options.Bot, seed ^ 0x9E3779B97F4A7C15ULL, world, options.MaxLift, options.SearchDepth, options.Search),
          _scoreUid(world.Config->ScoreConsumable()->Uid()),
          _levelUid(world.Config->LevelConsumable()->Uid()) {
        _result.Seed = seed;
        _subscriptions.push_back(_session.Requested().Subscribe([this](const GamePlay::PlayRequest& request) { OnRequested(request); }));
        _subscriptions.push_back(_session.FieldChanged().Subscribe([this](const GamePlay::UpdateData&) { OnBoardChanged(); }));
        _subscriptions.push_back(_session.GamePlayManager().Spawning().Subscribe([this] { ++_result.Turns; }));
        _subscriptions.push_back(_session.GameField().Field().Merged().Subscribe([this](int, int, int) { ++_result.Merges; }));
    }

    GameResult Run() {
        // A new game: the highest value back to the floor, the score to 0; a new player's stage level is 1.
        Inventory().UpdateConsumables(
            {{_world.Config->MaxValueConsumable()->Uid(), _world.Config->MinNumberValue()}, {_scoreUid, 0}, {_levelUid, 1}});
        _session.NewGame();
        _botLookAt = Now() + _options.ReactionTime;
        while (!_isOver) {
            // The cap is checked before each step, and a capped game keeps the figures it has
            // reached. It is not given up, as only a lost game gets that action below.
            if (Now() + DueEpsilon >= _options.MaxSeconds) {
                _result.IsCapped = true;
                break;
            }
            _session.Step(Engine::Time::FixedDeltaTime);
            if (_answer && IsDue(_answerAt)) {
                Answer();
            }
            if (IsDue(_botLookAt)) {
                BotTurn();
            }
        }
        if (_isOver) {
            // The bot does not continue a lost game.
            _session.Apply(GamePlay::PlayAction::GiveUp());
        }
        const bool isStage = _options.Mode == &GamePlay::GameMode::Stage();
        _result.Seconds = Now();
        _result.HighestValue = _session.GamePlayManager().MaxValue();
        // The counter holds the score of the level in play, and finished levels were banked:
        // levels of 300 and 450 with 120 on the counter give 870.
        _result.Score = _bankedScore + Inventory().GetConsumableCount(_scoreUid);
        _result.Level = isStage ? Inventory().GetConsumableCount(_levelUid) : 0;
        return _result;
    }

private:
    Common::IInventory& Inventory() { return _profile.Inventory().Inventory(); }
    double Now() const { return _session.GameTime(); }
    bool IsDue(double at) const { return Now() + DueEpsilon >= at; }

    // Called by the session while it is working, so it only records what happened. Answers are
    // stored through Ask and applied from Run's loop.
    void OnRequested(const GamePlay::PlayRequest& request) {
        using Kind = GamePlay::PlayRequest::Kind;
        switch (request.Type) {
        case Kind::Lost:
            _isOver = true;
            return;
        case Kind::LevelComplete:
            // The clock of a level runs from the last NextLevel answer, or from 0 for the first
            // level, so the pause before that answer is not counted.
            _result.LevelSeconds.push_back(Now() - _levelStart);
            _bankedScore += request.Score;
            // The win panel shows once the board is cleared; the bot closes it one reaction time later.
            Ask(GamePlay::PlayAction::NextLevel(), GamePlay::PlaySession::ClearBoardDelay + _options.ReactionTime);
            return;
        case Kind::OfferWanted:
            Ask(GamePlay::PlayAction::AnswerOffer(false), _options.ReactionTime);
            return;
        case Kind::BoosterWanted:
            return;  // the bot never asks for a booster
        }
    }

    // There is room for one answer; a newer request replaces one still waiting.
    void Ask(GamePlay::PlayAction answer, double after) {
        _answer = std::move(answer);
        _answerAt = Now() + after;
    }

    void Answer() {
        const auto answer = std::move(*_answer);
        // Cleared before Apply, so that a request raised while the answer is applied can store its
        // own answer without it being wiped here.
        _answer.reset();
        if (answer.Type == GamePlay::PlayAction::Kind::NextLevel) {
            _levelStart = Now();
        }
        _session.Apply(answer);
        _isBotWaiting = false;
        _botLookAt = Now() + _options.ReactionTime;
    }

    void OnBoardChanged() {
        // Only the first change after the bot found nothing to do starts its reaction time; later
        // ones do not push the look back. With a reaction time of 0.5, a change at 10.0 means a
        // look at 10.5.
        if (_isBotWaiting) {
            _isBotWaiting = false;
            _botLookAt = Now() + _options.ReactionTime;
        }
    }

    void BotTurn() {
        // The due moment is left as it is, so the bot tries again after every step until the way
        // is free.
        if (_answer || _session.Drag().IsHolding()) {
            return;  // a window is open or a block glides home: the bot looks again when it can play
        }
        // Without a drag the bot has no next look of its own: it sleeps until OnBoardChanged or
        // Answer sets one.
        _botLookAt = Never;
        const auto started = std::chrono::steady_clock::now();
        const auto drag = _bot.Choose(_session.GameField().Field(),
                                      Coach::Situation::Of(_session, _world.Config->TimeSpawnLines(), _options.ReactionTime));
        _result.BotSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        ++_result.BotLooks;
        if (!drag) {
            _isBotWaiting = true;
            return;
        }
        if (Coach::PlayDrag(_session, *_world.Grid, *drag).IsCaptured) {
            ++_result.BotDrags;
        }
        // Set even if the session refused the drag, so the bot looks again instead of waiting for
        // a change that may not come.
        _botLookAt = Now() + _options.ReactionTime;
    }

    const GamePlay::PlayRules& _world;
    const SimOptions& _options;
    Engine::RandomGenerator _random;
    Engine::MessageBus _bus;
    Coach::MemoryProfile _profile;
    Coach::NoTutorial _tutorial;
    GamePlay::PlaySession _session;
    Bot _bot;
    std::string _scoreUid;
    std::string _levelUid;
    std::vector<Engine::Subscription> _subscriptions;

    GameResult _result;
    double _botLookAt = Never;
    bool _isBotWaiting = false;
    std::optional<GamePlay::PlayAction> _answer;
    double _answerAt = Never;
    bool _isOver = false;
    int _bankedScore = 0;
    double _levelStart = 0.0;
};

}  // namespace

GameResult PlayGame(const GamePlay::PlayRules& world, const SimOptions& options, std::uint64_t seed) {
    // Checked here because the constructor of Game dereferences the mode.
    if (options.Mode == nullptr) {
        throw std::invalid_argument("a simulated game needs a mode");
    }
    Game game(world, options, seed);
    return game.Run();
}

GamePlay::PlayRules WithSpawnInterval(GamePlay::PlayRules rules, double seconds) {
    if (seconds > 0.0) {
        // The config is shared and const, so a changed copy takes its place in this copy of the
        // rules, and the caller's rules keep their interval.
        auto data = rules.Config->Data();
        data.TimeSpawnLines = static_cast<float>(seconds);
        rules.Config = std::make_shared<const Configs::GamePlayConfig>(std::move(data));
    }
    return rules;
}

}  // namespace Tessera::Sim
