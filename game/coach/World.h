#pragma once

#include "game/gameplay/GamePlayTables.h"
#include "game/gameplay/PlayRules.h"

namespace Tessera::Configs {
class IGamePlayConfig;
}
namespace Tessera::Model::Field {
class IFieldConfig;
}

namespace Tessera::Coach {

// What the coach plays by: the game's tuning, its grid and its tables. The
// tuning and the grid must outlive whatever holds the world.
struct World {
    World(const Configs::IGamePlayConfig& config, const Model::Field::IFieldConfig& grid, GamePlay::GamePlayTables tables)
        : Config(&config), Grid(&grid), Tables(std::move(tables)) {}
    // The rules a simulated game is played by are a world as they are.
    World(const GamePlay::PlayRules& rules)  // NOLINT(google-explicit-constructor)
        : World(*rules.Config, *rules.Grid, rules.Tables) {}

    const Configs::IGamePlayConfig* Config;
    const Model::Field::IFieldConfig* Grid;
    GamePlay::GamePlayTables Tables;
};

}  // namespace Tessera::Coach
