/*
 * Gathers the rule sets from resources, checking the game config before the others are loaded.
 */
#include "game/gameplay/PlayRules.h"

#include "game/configs/GamePlayConfig.h"
#include "game/model/FieldConfig.h"

#include <stdexcept>

namespace Tessera::GamePlay {

PlayRules PlayRules::Load(const Engine::Resources& resources) {
    auto config = Configs::GamePlayConfig::Load(resources);
    if (!config.IsUsable()) {
        // The refusal text goes out as the exception's message, so a partly loaded set is never
        // returned.
        throw std::runtime_error(config.Refusal);
    }
    return PlayRules{
        std::make_shared<const Model::Field::FieldConfig>(Model::Field::FieldConfig::Load(resources)),
        std::move(config.Config),
        GamePlayTables::Load(resources),
        std::make_shared<const Configs::OfferConfig>(Configs::OfferConfig::Load(resources)),
    };
}

}  // namespace Tessera::GamePlay
