// The coach's search: one decision on a board from the middle of a game, at
// each depth, with the next line far off and with it coming up after this
// drag (where the search draws lines and looks past each). The hint must take
// at most 20 ms on one core.
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/RandomGenerator.h"
#include "game/coach/Searcher.h"
#include "game/coach/Situation.h"
#include "game/gameplay/MovingData.h"
#include "game/gameplay/PlayRules.h"
#include "game/model/Field.h"
#include "game/model/GameField.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using Tessera::Model::Field::CellData;

// Columns of four to seven pieces of values 1 to 9, a pair linked here and
// there, drawn from a fixed seed: the kind of board a game has after a few
// minutes.
void FillMidGame(const Tessera::GamePlay::PlayRules& world, Tessera::Model::Field::GameField& gameField) {
    const auto& grid = *world.Grid;
    Engine::RandomGenerator random(2027);
    Tessera::Model::Field::CellList pieces;
    Tessera::Model::Field::CellList bottoms;
    const int bottom = grid.CountRows() - 1;
    for (int x = 0; x < grid.CountColumns(); ++x) {
        const int height = random.Random(4, 8);
        for (int y = bottom; y > bottom - height; --y) {
            pieces.push_back(std::make_shared<CellData>(grid.GetIndex(x, y), random.Random(1, 10)));
            if (y == bottom) {
                bottoms.push_back(pieces.back());
            }
        }
    }
    for (std::size_t x = 0; x + 1 < bottoms.size(); x += 3) {
        bottoms[x]->AddLink(bottoms[x + 1], 1);
        bottoms[x + 1]->AddLink(bottoms[x], 0);
    }
    Tessera::GamePlay::MovingData placed;
    gameField.Spawn(placed, {pieces});
}

void CoachDecision(benchmark::State& state) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Warning);
    const Engine::Resources resources(Engine::Resources::DefaultRoot());
    const auto world = Tessera::GamePlay::PlayRules::Load(resources);
    Tessera::Model::Field::Field field(*world.Grid);
    Tessera::Model::Field::GameField gameField(field, false);
    FillMidGame(world, gameField);
    Tessera::Coach::Searcher::Options options;
    options.Depth = static_cast<int>(state.range(0));
    Tessera::Coach::Situation situation;
    situation.MaxValue = 10;
    situation.DragsBeforeLine = state.range(1) != 0 ? 1 : Tessera::Coach::Situation::NoLine;
    for (auto _ : state) {
        // A searcher of its own each time: its table would answer a board it has seen at once.
        state.PauseTiming();
        Tessera::Coach::Searcher searcher(world, options);
        state.ResumeTiming();
        benchmark::DoNotOptimize(searcher.Choose(field, situation));
    }
}
BENCHMARK(CoachDecision)
    ->ArgNames({"depth", "line"})
    ->ArgsProduct({{1, 2, 3}, {0, 1}})
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
