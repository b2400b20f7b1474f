#pragma once

#include "game/coach/Searcher.h"
#include "game/gameplay/IGameMode.h"
#include "game/gameplay/PlayRules.h"
#include "tools/sim/Bot.h"

#include <cstdint>
#include <vector>

namespace Tessera::Sim {

struct SimOptions {
    const GamePlay::IGameMode* Mode = nullptr;  // Stage or Endless
    Strategy Bot = Strategy::Greedy;
    // Rows the greedy or random bot may lift a block before sliding it (the
    // strong one lifts as far as the rules let it).
    int MaxLift = 0;
    // Drags the strong bot looks ahead: 1 or 2.
    int SearchDepth = 2;
    // The ceiling bot's search.
    Coach::Searcher::Options Search;
    // Seconds of game time from a change of the board to the player's next
    // drag, and from a window to its answer.
    double ReactionTime = 0.5;
    // A game still running after this many simulated seconds is stopped and counted as capped.
    double MaxSeconds = 4.0 * 3600.0;
};

struct GameResult {
    std::uint64_t Seed = 0;
    int Turns = 0;  // push-ups with a new line
    double Seconds = 0.0;
    int Score = 0;  // every merge's value; stage levels' scores added up
    int HighestValue = 0;
    int Merges = 0;
    int BotDrags = 0;
    int BotLooks = 0;                  // times the bot chose, a drag or none
    double BotSeconds = 0.0;           // wall-clock seconds it spent choosing
    int Level = 1;                     // the stage level reached
    std::vector<double> LevelSeconds;  // how long each finished stage level took
    bool IsCapped = false;

    double MergesPerSpawn() const { return Turns > 0 ? static_cast<double>(Merges) / Turns : 0.0; }
};

// Plays one whole game on the game's own play session, as the play screen
// drives it: game time in the frame loop's fixed steps, the bot's drags as
// the player's actions in board points, and the session's requests answered
// one reaction time later as the bot's policy says (it takes no offer, uses
// no booster and does not continue a lost game). Every clock is the
// session's.
GameResult PlayGame(const GamePlay::PlayRules& world, const SimOptions& options, std::uint64_t seed);

// The rules with the line spawn every `seconds` instead of the config's
// TimeSpawnLines (above 0; otherwise the rules as they are), so the game's
// own spawn clock runs at it.
GamePlay::PlayRules WithSpawnInterval(GamePlay::PlayRules rules, double seconds);

}  // namespace Tessera::Sim
