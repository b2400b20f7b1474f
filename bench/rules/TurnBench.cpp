// The turn cycle's costs: a timed spawn turn, a settle after a drop that sets
// off a cascade, a settle of a full board, and whole games played by the
// simulator's bot. Run with --benchmark_repetitions to read medians.
#include "common/inventory/BaseConsumableItemConfig.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "engine/core/RandomGenerator.h"
#include "game/coach/HeadlessServices.h"
#include "game/configs/GamePlayConfig.h"
#include "game/configs/LevelsConfig.h"
#include "game/configs/LinesConfig.h"
#include "game/configs/TutorialFieldConfig.h"
#include "game/gameplay/GameMode.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/model/AutoMergeUpDown.h"
#include "game/model/Field.h"
#include "game/model/FieldConfig.h"
#include "game/model/GameField.h"
#include "game/model/GravityBlockMover.h"
#include "tools/sim/SimGame.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Tessera::GamePlay::GamePlayManager;
using Tessera::Model::Field::CellCoords;
using Tessera::Model::Field::CellData;

// Any size of grid, also beyond what the grid asset allows, to see how the
// settle grows with the board.
class BenchGrid final : public Tessera::Model::Field::IFieldConfig {
public:
    BenchGrid(int columns, int rows) : _columns(columns), _rows(rows) {}
    int CountRows() const override { return _rows; }
    int CountColumns() const override { return _columns; }
    int Dimensions() const override { return _columns * _rows; }
    int GetIndex(int x, int y) const override { return IsValidIndices(x, y) ? x + y * _columns : -1; }
    CellCoords GetIndices(int index) const override { return {index % _columns, index / _columns}; }
    bool IsValidIndices(int x, int y) const override { return x >= 0 && y >= 0 && x < _columns && y < _rows; }
    bool IsValidIndex(int index) const override { return index >= 0 && index < Dimensions(); }
    bool IsNeighbors(int index1, int index2) const override {
        const auto a = GetIndices(index1);
        const auto b = GetIndices(index2);
        return IsValidIndex(index1) && IsValidIndex(index2) && std::abs(a.X - b.X) < 2 && std::abs(a.Y - b.Y) < 2;
    }
    int GetIndex(CellCoords coords) const override { return GetIndex(coords.X, coords.Y); }

private:
    int _columns;
    int _rows;
};

std::shared_ptr<const Tessera::Configs::GamePlayConfig> MakeConfig() {
    const auto item = [](const char* uid) {
        return std::make_shared<const Common::BaseConsumableItemConfig>(uid, Common::StorageType::Undefined, "", "");
    };
    Tessera::Configs::GamePlayConfigData data;
    data.LevelConsumable = item("Level");
    data.MaxValueConsumable = item("MaxValue");
    data.ScoreConsumable = item("Score");
    data.TutorialConsumable = item("TutorialComplete");
    data.FrozeConsumable = item("Froze");
    data.Remove3LineConsumable = item("Remove3Line");
    data.TimeInGameConsumable = item("TimeInGame");
    return std::make_shared<const Tessera::Configs::GamePlayConfig>(std::move(data));
}

Tessera::GamePlay::GamePlayTables MakeTables() {
    const auto item = [](const char* uid) {
        return std::make_shared<const Common::BaseConsumableItemConfig>(uid, Common::StorageType::Undefined, "", "");
    };
    return {
        std::make_shared<const Tessera::Configs::LinesConfig>(Tessera::Configs::LinesConfig::DefaultTable()),
        std::make_shared<const Tessera::Configs::LevelsConfig>(std::vector<Common::ConsumableData>{{1, item("Froze")}},
                                                               std::vector<Common::ConsumableData>{{1, item("Remove3Line")}},
                                                               std::vector<Tessera::Configs::LevelScoreData>{{1, 100}}),
        std::make_shared<const Tessera::Configs::TutorialFieldConfig>(Tessera::Configs::TutorialFieldConfig::DefaultFields()),
    };
}

// One play session's rules over a grid of the given size, nothing drawn.
struct Session {
    Session(int columns, int rows)
        : grid(columns, rows),
          field(grid),
          gameField(field, false),
          config(MakeConfig()),
          profile(bus),
          manager(nullptr, Tessera::GamePlay::GameMode::Endless(), *config, nullptr, tutorial, gameField, bus, profile, random,
                  MakeTables()) {
        Engine::Log::SetConsoleLevel(Engine::LogLevel::Warning);
    }

    // Pieces drawn by value (0 for none), row by row from the top; blocks are
    // pairs linked across the columns 2k and 2k + 1 where link(x, y) says so.
    template <class Value, class Link>
    void Fill(Value&& value, Link&& link) {
        field.CleanField();
        Tessera::Model::Field::CellLines lines;
        for (int y = 0; y < grid.CountRows(); ++y) {
            Tessera::Model::Field::CellList line;
            for (int x = 0; x < grid.CountColumns(); ++x) {
                line.push_back(std::make_shared<CellData>(grid.GetIndex(x, y), value(x, y)));
            }
            for (int x = 0; x + 1 < grid.CountColumns(); x += 2) {
                if (line[static_cast<std::size_t>(x)]->Value() > 0 && line[static_cast<std::size_t>(x + 1)]->Value() > 0 && link(x, y)) {
                    line[static_cast<std::size_t>(x)]->AddLink(line[static_cast<std::size_t>(x + 1)], 1);
                    line[static_cast<std::size_t>(x + 1)]->AddLink(line[static_cast<std::size_t>(x)], 0);
                }
            }
            lines.push_back(std::move(line));
        }
        Tessera::GamePlay::MovingData placed;
        gameField.Spawn(placed, lines);
    }

    Engine::MessageBus bus;
    BenchGrid grid;
    Tessera::Model::Field::Field field;
    Tessera::Model::Field::GameField gameField;
    std::shared_ptr<const Tessera::Configs::GamePlayConfig> config;
    Tessera::Coach::MemoryProfile profile;
    Tessera::Coach::NoTutorial tutorial;
    Engine::RandomGenerator random{42};
    GamePlayManager manager;
};

// The default board as a new game leaves it, pushed up and given a new line:
// the work of one tick of the spawn timer.
void SpawnTurn(benchmark::State& state) {
    Session session(Tessera::Model::Field::FieldConfig::DefaultColumns, Tessera::Model::Field::FieldConfig::DefaultRows);
    session.manager.NewGame();
    const std::string start = session.gameField.GetLevelData();
    for (auto _ : state) {
        state.PauseTiming();
        session.gameField.SetLevelData(start);
        state.ResumeTiming();
        session.manager.UpdateFieldByTime();
    }
}
BENCHMARK(SpawnTurn)->Repetitions(7)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// Every column a stack counting up from 2 at its top, and a 2 dropped above
// each: the drop falls and merges, and each new piece merges with its equal
// beneath it, all the way down. Rows - 2 merges per column, a settle pass each.
void FillCascade(Session& session) {
    session.Fill([](int /*x*/, int y) { return y == 0 ? 2 : (y == 1 ? 0 : y); }, [](int, int) { return false; });
}

// The settle benchmarks' boards, from the shipped 8 x 10 to 64 x 80.
void BoardSizes(benchmark::internal::Benchmark* run) {
    run->Args({8, 10})->Args({16, 20})->Args({32, 40})->Args({64, 80})->Repetitions(5)->ReportAggregatesOnly(true)->Unit(
        benchmark::kMicrosecond);
}

void SettleCascade(benchmark::State& state) {
    Session session(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        state.PauseTiming();
        FillCascade(session);
        state.ResumeTiming();
        session.manager.UpdateGravity();
    }
    // The cascade must have run to the bottom: one piece left in every column.
    int left = 0;
    for (const auto& piece : session.field.GetField()) {
        left += piece ? 1 : 0;
    }
    if (left != session.grid.CountColumns()) {
        state.SkipWithError("the drop did not cascade to the bottom");
    }
    const auto cells = static_cast<double>(session.grid.Dimensions());
    state.counters["cells"] = cells;
    state.counters["ns per cell x row"] =
        benchmark::Counter(cells * session.grid.CountRows(), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(SettleCascade)->Apply(BoardSizes);

// A settled board with every cell taken and half of it in two-piece blocks:
// the settle that finds nothing to do, as after most of a drag's steps.
void SettleFullBoard(benchmark::State& state) {
    Session session(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    session.Fill([](int x, int y) { return 1 + (x + y) % 5; }, [](int x, int y) { return (x / 2 + y) % 2 == 0; });
    Tessera::Model::Field::GravityBlockMover gravity(session.gameField, *session.config);
    std::vector<std::unique_ptr<Tessera::Model::Field::IAutoMerge>> merge;
    merge.push_back(std::make_unique<Tessera::Model::Field::AutoMergeUpDown>());
    for (auto _ : state) {
        Tessera::GamePlay::MovingData data;
        benchmark::DoNotOptimize(GamePlayManager::CheckFallAndAutoMerge(data, gravity, merge, session.gameField, *session.config));
    }
    state.counters["cells"] = static_cast<double>(session.grid.Dimensions());
}
BENCHMARK(SettleFullBoard)->Apply(BoardSizes);

// Whole endless games with the shipped configs and a 0.5 s reaction, played
// by the bot given as the argument: items per second is the simulator's
// games per second.
void SimulatedGame(benchmark::State& state, Tessera::Sim::Strategy bot) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Warning);
    const Engine::Resources resources(Engine::Resources::DefaultRoot());
    const auto world = Tessera::GamePlay::PlayRules::Load(resources);
    Tessera::Sim::SimOptions options;
    options.Mode = &Tessera::GamePlay::GameMode::Endless();
    options.Bot = bot;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Tessera::Sim::PlayGame(world, options, seed++));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(SimulatedGame, greedy, Tessera::Sim::Strategy::Greedy)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
// The strong bot tries every drag on a copy of the board at each look: a
// game costs seconds, so a few games make a figure.
BENCHMARK_CAPTURE(SimulatedGame, strong, Tessera::Sim::Strategy::Strong)
    ->Iterations(4)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
