/*
 * Generates a full grid of pieces whose values come from a configured board instead of chance. One
 * constructor loads that board from resources and hands it to the other, which keeps it for
 * Generate to read cell by cell.
 */
#include "game/model/TutorialBlockGenerator.h"

#include <memory>
#include <utility>

namespace Tessera::Model::Field {

TutorialBlockGenerator::TutorialBlockGenerator(IGameField& gameField, const Configs::IGamePlayConfig& gamePlayConfig,
                                               Engine::IMessagePublisher& messageBus, const Engine::Resources& resources)
    : TutorialBlockGenerator(gameField, gamePlayConfig, messageBus, Configs::TutorialFieldConfig::Load(resources)) {}

TutorialBlockGenerator::TutorialBlockGenerator(IGameField& gameField, const Configs::IGamePlayConfig& gamePlayConfig,
                                               Engine::IMessagePublisher& messageBus, Configs::TutorialFieldConfig board)
    : BaseBlockGenerator(gameField, gamePlayConfig, messageBus), _board(std::move(board)) {}

// Both arguments are ignored: the result has one line per grid row, with row 0 first.
CellLines TutorialBlockGenerator::Generate(int /*maxValue*/, int /*countLines*/) {
    const IFieldConfig& geometry = Geometry();
    CellLines lines;
    lines.reserve(static_cast<std::size_t>(geometry.CountRows()));
    for (int y = 0; y < geometry.CountRows(); ++y) {
        CellList line;
        line.reserve(static_cast<std::size_t>(geometry.CountColumns()));
        for (int x = 0; x < geometry.CountColumns(); ++x) {
            const int index = geometry.GetIndex(x, y);
            // Each call makes new pieces, owned by the returned lines. With 5 columns, x 2 and y 1
            // read the value at index 7.
            line.push_back(std::make_shared<CellData>(index, _board.GetValue(index)));
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace Tessera::Model::Field
