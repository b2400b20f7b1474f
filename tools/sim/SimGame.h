#pragma once

#include "game/configs/GamePlayConfig.h"
#include "game/configs/OfferConfig.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/gameplay/IGameMode.h"
#include "game/model/FieldConfig.h"
#include "tools/sim/Bot.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {
class Resources;
}

namespace Tessera::Sim {

// What every simulated game is played with, loaded once.
struct SimWorld {
    std::shared_ptr<const Model::Field::IFieldConfig> Grid;
    std::shared_ptr<const Configs::IGamePlayConfig> GamePlayConfig;
    GamePlay::GamePlayTables Tables;
    std::shared_ptr<const Configs::OfferConfig> Offers;

    // The shipped assets. Throws std::runtime_error when a config the game
    // cannot start without is refused.
    static SimWorld Load(const Engine::Resources& resources);
};

struct SimOptions {
    const GamePlay::IGameMode* Mode = nullptr;  // Stage or Endless
    Strategy Bot = Strategy::Greedy;
    // Rows the bot may lift a block before sliding it.
    int MaxLift = 0;
    // Seconds from a change of the board to the player's next drag.
    double ReactionTime = 0.5;
    // The spawn timer's period; 0 keeps the config's TimeSpawnLines.
    double SpawnInterval = 0.0;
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
    int Level = 1;  // the stage level reached
    std::vector<double> LevelSeconds;  // how long each finished stage level took
    bool IsCapped = false;

    double MergesPerSpawn() const { return Turns > 0 ? static_cast<double>(Merges) / Turns : 0.0; }
};

// Plays one whole game the way the play screen drives it, in simulated game
// time: the spawn timer, the spawn check after every change, the bot's drags
// through the drag session the play screen feeds a finger to, and the stage
// level-ups or endless offers of the mode (the bot takes no offer, uses no
// booster and does not continue a lost game).
GameResult PlayGame(const SimWorld& world, const SimOptions& options, std::uint64_t seed);

}  // namespace Tessera::Sim
