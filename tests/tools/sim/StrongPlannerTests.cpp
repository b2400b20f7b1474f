#include "engine/assets/Resources.h"
#include "engine/core/LogCapture.h"
#include "game/coach/BoardSandbox.h"
#include "game/gameplay/GameMode.h"
#include "game/gameplay/MovingData.h"
#include "game/model/Field.h"
#include "game/model/GameField.h"
#include "tests/support/AssetsFolder.h"
#include "tools/sim/SimGame.h"
#include "tools/sim/StrongPlanner.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

using Tessera::GamePlay::PlayRules;
using Tessera::Model::Field::CellData;
using Tessera::Sim::GameResult;
using Tessera::Sim::Strategy;

PlayRules ShippedWorld(double spawnInterval = 0.0) {
    const Engine::Resources resources(Tessera::Tests::AssetsFolder());
    return Tessera::Sim::WithSpawnInterval(PlayRules::Load(resources), spawnInterval);
}

// Lines come fast and the bot looks at the board seldom, so that whole games
// stay short; the gap between the two players is the point, not its size.
GameResult Play(const PlayRules& world, Strategy bot, std::uint64_t seed) {
    Tessera::Sim::SimOptions options;
    options.Mode = &Tessera::GamePlay::GameMode::Endless();
    options.Bot = bot;
    options.ReactionTime = 3.0;
    return Tessera::Sim::PlayGame(world, options, seed);
}

TEST(StrongPlannerTests, OutlastsAndOutscoresTheRandomBotOnEverySeed) {
    Engine::LogCapture quiet;
    const PlayRules world = ShippedWorld(6.0);
    for (const std::uint64_t seed : {1U, 2U, 3U}) {
        const GameResult strong = Play(world, Strategy::Strong, seed);
        const GameResult random = Play(world, Strategy::Random, seed);
        EXPECT_FALSE(strong.IsCapped) << seed;
        EXPECT_GE(2 * strong.Turns, 3 * random.Turns) << "seed " << seed << ": " << strong.Turns << " lines against " << random.Turns;
        EXPECT_GT(strong.Score, random.Score) << seed;
    }
}

// The first minute of a game at the shipped pace, where the strong bot lifts
// blocks over others and lets go over taken cells: every drag it tries or
// plays leaves a board the rules can settle.
TEST(StrongPlannerTests, EveryDragOfTheFirstMinuteSettles) {
    Engine::LogCapture quiet;
    const PlayRules world = ShippedWorld();
    Tessera::Sim::SimOptions options;
    options.Mode = &Tessera::GamePlay::GameMode::Endless();
    options.Bot = Strategy::Strong;
    options.MaxSeconds = 60.0;
    const GameResult played = Tessera::Sim::PlayGame(world, options, 1000);
    EXPECT_GT(played.BotDrags, 10);
    EXPECT_EQ(quiet.Count(Engine::LogLevel::Error), 0U);
}

TEST(StrongPlannerTests, PlaysTheMergeOnOfferAndLeavesTheGamesBoardAlone) {
    Engine::LogCapture quiet;
    const PlayRules world = ShippedWorld();
    Tessera::Model::Field::Field field(*world.Grid);
    Tessera::Model::Field::GameField gameField(field, false);
    // The bottom row: a linked pair (4, 5) at the left, a lone 7 in the middle
    // and a lone 5 at the right end. The only merge on offer is the 5 carried
    // across the gap to the pair's 5 (or the pair to it); the 7 is in the way
    // along the row, so the drag has to lift over it.
    const int bottom = world.Grid->CountRows() - 1;
    const int columns = world.Grid->CountColumns();
    const auto at = [&](int x) { return world.Grid->GetIndex(x, bottom); };
    auto four = std::make_shared<CellData>(at(0), 4);
    auto five = std::make_shared<CellData>(at(1), 5);
    four->AddLink(five, 1);
    five->AddLink(four, 0);
    Tessera::Model::Field::CellLines lines{
        {four, five, std::make_shared<CellData>(at(4), 7), std::make_shared<CellData>(at(columns - 1), 5)}};
    Tessera::GamePlay::MovingData placed;
    gameField.Spawn(placed, lines);
    const std::string before = gameField.GetLevelData();

    Tessera::Sim::StrongPlanner planner(world, 2);
    const auto drag = planner.Choose(field);
    ASSERT_TRUE(drag.has_value());
    EXPECT_EQ(gameField.GetLevelData(), before) << "the planner tries its drags on a board of its own";

    Tessera::Coach::BoardSandbox sandbox(world);
    sandbox.Keep(field);
    sandbox.Reset();
    const auto tried = sandbox.Try(*drag);
    EXPECT_TRUE(tried.Drag.IsCaptured);
    EXPECT_EQ(tried.Merges, 1);
    EXPECT_EQ(tried.Score, 6);
}

}  // namespace
