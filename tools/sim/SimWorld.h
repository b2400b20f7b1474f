#pragma once

#include "game/configs/GamePlayConfig.h"
#include "game/configs/OfferConfig.h"
#include "game/gameplay/GamePlayTables.h"
#include "game/model/IFieldConfig.h"

#include <memory>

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

    // The shipped assets; a spawnInterval above 0 replaces the gameplay
    // config's TimeSpawnLines, so the game's own spawn clock runs at it.
    // Throws std::runtime_error when a config the game cannot start without
    // is refused.
    static SimWorld Load(const Engine::Resources& resources, double spawnInterval = 0.0);
};

}  // namespace Tessera::Sim
