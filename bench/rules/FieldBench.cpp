/*
 * Times a board's state being written out as JSON text, read back from it, and queried for whether
 * a linked block can move. Each benchmark builds its own Board, and SetLevelData is what fills it,
 * so the text must follow the field's format. Cells are numbered row by row, and a cell's first
 * two Linked slots name its left and right neighbours, with -1 for none.
 */
#include "engine/core/Log.h"
#include "game/model/Field.h"
#include "game/model/FieldConfig.h"
#include "game/model/GameField.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using Tessera::Model::Field::CellList;
using Tessera::Model::Field::Field;
using Tessera::Model::Field::FieldConfig;
using Tessera::Model::Field::GameField;

// Every cell of the default grid occupied, each row holding a four-, a three-
// and a one-piece block: the largest saved board the game can write.
std::string FullBoardText(const FieldConfig& config) {
    std::string text = R"({"field":[)";
    for (int index = 0; index < config.Dimensions(); ++index) {
        const int x = index % config.CountColumns();
        // Blocks on columns 0-3 and 4-6; column 7 stands alone.
        const bool linksLeft = x != 0 && x != 4 && x != 7;
        // Links must agree from both sides: at index 9 (x = 1) the cell names 8 and 10, while 11
        // (x = 3) ends its block with -1 on the right.
        const bool linksRight = x != 3 && x != 6 && x != 7;
        if (index > 0) {
            text += ',';
        }
        text += R"({"Index":)" + std::to_string(index) + R"(,"Value":)" + std::to_string(1 + (index * 7) % 23) + R"(,"Linked":[)" +
                std::to_string(linksLeft ? index - 1 : -1) + ',' + std::to_string(linksRight ? index + 1 : -1) + ",-1,-1]}";
    }
    return text + "]}";
}

// Members initialise in declaration order, so config must stay above field, and field above
// gameField.
struct Board {
    Board() : config(FieldConfig::DefaultColumns, FieldConfig::DefaultRows), field(config), gameField(field, false) {}
    FieldConfig config;
    Field field;
    GameField gameField;
};

void GetLevelDataOfAFullBoard(benchmark::State& state) {
    Board board;
    board.gameField.SetLevelData(FullBoardText(board.config));
    for (auto _ : state) {
        benchmark::DoNotOptimize(board.gameField.GetLevelData());
    }
}
BENCHMARK(GetLevelDataOfAFullBoard);

void SetLevelDataOfAFullBoard(benchmark::State& state) {
    Board board;
    const std::string text = FullBoardText(board.config);
    for (auto _ : state) {
        // From the second pass on, the load replaces a board that is already full.
        board.gameField.SetLevelData(text);
        benchmark::DoNotOptimize(board.field.GetCell(0));
    }
}
BENCHMARK(SetLevelDataOfAFullBoard);

// A four-piece block held at its second piece, one step right, down and
// diagonally down-right among other pieces.
void CanMoveOfAFourPieceBlock(benchmark::State& state) {
    Board board;
    board.gameField.SetLevelData(R"({"field":[)"
                                 R"({"Index":41,"Value":3,"Linked":[-1,42,-1,-1]},{"Index":42,"Value":5,"Linked":[41,43,-1,-1]},)"
                                 R"({"Index":43,"Value":2,"Linked":[42,44,-1,-1]},{"Index":44,"Value":7,"Linked":[43,-1,-1,-1]},)"
                                 R"({"Index":46,"Value":1,"Linked":[-1,-1,-1,-1]},{"Index":48,"Value":9,"Linked":[-1,-1,-1,-1]},)"
                                 R"({"Index":53,"Value":7,"Linked":[-1,-1,-1,-1]},{"Index":57,"Value":4,"Linked":[-1,-1,-1,-1]}]})");
    const CellList block = board.field.GetAllLinkedCells(42);
    // With 8 columns, 43 is right of 42, 50 below it and 51 diagonal. Moving to 51 shifts the
    // block to 50-53, putting its last piece, a 7, on the 7 at 53.
    const int targets[] = {43, 50, 51};
    for (auto _ : state) {
        for (const int target : targets) {
            benchmark::DoNotOptimize(board.field.CanMove(42, target, block));
        }
    }
    state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(CanMoveOfAFourPieceBlock);

}  // namespace
