#pragma once

#include "game/configs/TutorialFieldConfig.h"
#include "game/model/BaseBlockGenerator.h"

namespace Engine {
class Resources;
}

namespace Tessera::Model::Field {

// The tutorial's fixed board: every row of the grid from the top down, each
// cell holding the prepared value or 0 (empty); no blocks. Placing the lines
// fills the whole grid.
class TutorialBlockGenerator final : public BaseBlockGenerator {
public:
    // Loads the board from "Configs/TutorialFieldConfig".
    TutorialBlockGenerator(IGameField& gameField, const Configs::IGamePlayConfig& gamePlayConfig, Engine::IMessagePublisher& messageBus,
                           const Engine::Resources& resources);
    TutorialBlockGenerator(IGameField& gameField, const Configs::IGamePlayConfig& gamePlayConfig, Engine::IMessagePublisher& messageBus,
                           Configs::TutorialFieldConfig board);

    // Both arguments are ignored: the board is always the same.
    CellLines Generate(int maxValue, int countLines) override;

private:
    Configs::TutorialFieldConfig _board;
};

}  // namespace Tessera::Model::Field
