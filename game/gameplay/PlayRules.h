#pragma once

#include "game/configs/GamePlayConfig.h"
#include "game/configs/OfferConfig.h"
#include "game/gameplay/GamePlayTables.h"
#include "game/model/IFieldConfig.h"

#include <memory>

namespace Engine {
class Resources;
}

namespace Tessera::GamePlay {

// What every game in progress is played by, loaded once: the grid, the
// tuning, the tables and the endless offers.
struct PlayRules {
    std::shared_ptr<const Model::Field::IFieldConfig> Grid;
    std::shared_ptr<const Configs::GamePlayConfig> Config;
    GamePlayTables Tables;
    std::shared_ptr<const Configs::OfferConfig> Offers;

    // The shipped assets. Throws std::runtime_error when a config the game
    // cannot start without is refused.
    static PlayRules Load(const Engine::Resources& resources);
};

}  // namespace Tessera::GamePlay
