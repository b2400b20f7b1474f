#pragma once

#include <memory>

namespace Engine {
class Resources;
}
namespace Tessera::Configs {
class LevelsConfig;
class LinesConfig;
class TutorialFieldConfig;
}  // namespace Tessera::Configs

namespace Tessera::GamePlay {

// The tables a game is played by.
struct GamePlayTables {
    std::shared_ptr<const Configs::LinesConfig> Lines;
    std::shared_ptr<const Configs::LevelsConfig> Levels;
    // The tutorial's fixed board.
    std::shared_ptr<const Configs::TutorialFieldConfig> TutorialField;

    // "Configs/LinesConfig", "Configs/LevelsConfig" and
    // "Configs/TutorialFieldConfig"; each falls back to a built-in one.
    static GamePlayTables Load(const Engine::Resources& resources);
};

}  // namespace Tessera::GamePlay
