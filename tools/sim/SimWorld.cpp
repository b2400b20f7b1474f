/*
 * Loads the configs and tables that simulated games share into one SimWorld; the gameplay config
 * comes first, and if it is refused its reason is thrown before anything else is loaded.
 */
#include "tools/sim/SimWorld.h"

#include "game/model/FieldConfig.h"

#include <stdexcept>

namespace Tessera::Sim {

SimWorld SimWorld::Load(const Engine::Resources& resources) {
    auto gamePlay = Configs::GamePlayConfig::Load(resources);
    if (!gamePlay.IsUsable()) {
        throw std::runtime_error(gamePlay.Refusal);
    }
    return SimWorld{
        std::make_shared<const Model::Field::FieldConfig>(Model::Field::FieldConfig::Load(resources)),
        std::move(gamePlay.Config),
        GamePlay::GamePlayTables::Load(resources),
        std::make_shared<const Configs::OfferConfig>(Configs::OfferConfig::Load(resources)),
    };
}

}  // namespace Tessera::Sim
