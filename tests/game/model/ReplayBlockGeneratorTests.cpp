/*
 * Checks that a replay generator serves batches of lines from a recorded queue, front first,
 * removing each batch as it is returned and ignoring both arguments. The test and the generator
 * share the queue through one pointer, so the test can watch it run down. An empty queue and a
 * null queue both give an empty result.
 */
#include "engine/core/MessageBus.h"
#include "game/model/Field.h"
#include "game/model/FieldConfig.h"
#include "game/model/GameField.h"
#include "game/model/ReplayBlockGenerator.h"
#include "tests/game/model/FakeGamePlayConfig.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Tessera::Model::Field::CellData;
using Tessera::Model::Field::CellLines;
using Tessera::Model::Field::ReplayBlockGenerator;

TEST(ReplayBlockGenerator, HandsBackTheRecordedLinesInOrderWhateverItIsAskedFor) {
    Tessera::Model::Field::FieldConfig config{4, 3};
    Tessera::Model::Field::Field field{config};
    Tessera::Model::Field::GameField gameField{field, false};
    Tessera::Tests::FakeGamePlayConfig gamePlayConfig;
    Engine::MessageBus bus;
    auto recorded = std::make_shared<ReplayBlockGenerator::RecordedLines>();
    const CellLines start = {{std::make_shared<CellData>(4, 1)}, {std::make_shared<CellData>(8, 2), std::make_shared<CellData>(9, 3)}};
    const CellLines next = {{std::make_shared<CellData>(8, 5)}};
    recorded->push_back(start);
    recorded->push_back(next);
    ReplayBlockGenerator generator(gameField, gamePlayConfig, bus, recorded);

    // The first batch has two lines of one and two pieces, so trimming it to the single line
    // requested would show here.
    EXPECT_EQ(generator.Generate(6, 1), start) << "the recording's two start lines, though one line was asked for";
    EXPECT_EQ(generator.Generate(99, 3), next);
    EXPECT_TRUE(generator.Generate(6, 1).empty()) << "nothing recorded is left";
    EXPECT_TRUE(recorded->empty());
    EXPECT_TRUE(ReplayBlockGenerator(gameField, gamePlayConfig, bus, nullptr).Generate(6, 1).empty());
}

}  // namespace
