/*
 * Loads the grid, gameplay config, tables and offers that simulated games share, optionally with
 * another spawn interval.
 */
#include "tools/sim/SimWorld.h"

#include "game/model/FieldConfig.h"

#include <stdexcept>

namespace Tessera::Sim {

SimWorld SimWorld::Load(const Engine::Resources& resources, double spawnInterval) {
    auto gamePlay = Configs::GamePlayConfig::Load(resources);
    // A refused config ends the load here, before anything reads it, and its refusal text becomes
    // the exception's message.
    if (!gamePlay.IsUsable()) {
        throw std::runtime_error(gamePlay.Refusal);
    }
    if (spawnInterval > 0.0) {
        // The loaded config is const, so the interval is changed in a copy of its data.
        auto data = gamePlay.Config->Data();
        data.TimeSpawnLines = static_cast<float>(spawnInterval);
        gamePlay.Config = std::make_shared<const Configs::GamePlayConfig>(std::move(data));
    }
    return SimWorld{
        std::make_shared<const Model::Field::FieldConfig>(Model::Field::FieldConfig::Load(resources)),
        std::move(gamePlay.Config),
        GamePlay::GamePlayTables::Load(resources),
        std::make_shared<const Configs::OfferConfig>(Configs::OfferConfig::Load(resources)),
    };
}

}  // namespace Tessera::Sim
