/*
 * Loads the three tables a game needs into shared read-only objects, so copies of the struct share
 * them; none of the pointers is null, as the GamePlayManager constructor requires.
 */
#include "game/gameplay/GamePlayTables.h"

#include "game/configs/LevelsConfig.h"
#include "game/configs/LinesConfig.h"
#include "game/configs/TutorialFieldConfig.h"

namespace Tessera::GamePlay {

GamePlayTables GamePlayTables::Load(const Engine::Resources& resources) {
    return GamePlayTables{
        std::make_shared<const Configs::LinesConfig>(Configs::LinesConfig::Load(resources)),
        std::make_shared<const Configs::LevelsConfig>(Configs::LevelsConfig::Load(resources)),
        std::make_shared<const Configs::TutorialFieldConfig>(Configs::TutorialFieldConfig::Load(resources)),
    };
}

}  // namespace Tessera::GamePlay
