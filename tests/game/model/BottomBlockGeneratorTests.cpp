#include "engine/core/LogCapture.h"
#include "engine/core/MessageBus.h"
#include "engine/core/RandomGenerator.h"
#include "game/configs/LinesConfig.h"
#include "game/gameplay/MovingData.h"
#include "game/model/BottomBlockGenerator.h"
#include "game/model/Field.h"
#include "game/model/FieldConfig.h"
#include "game/model/GameField.h"
#include "tests/game/model/BoardText.h"
#include "tests/game/model/FakeGamePlayConfig.h"
#include "tests/game/model/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Tessera::Configs::LinesConfig;
using Tessera::Model::Field::BottomBlockGenerator;
using Tessera::Model::Field::CellLines;
using Tessera::Model::Field::CellList;
using Tessera::Model::Field::Field;
using Tessera::Model::Field::FieldConfig;
using Tessera::Model::Field::GameField;
using Tessera::Model::Field::LineData;
using Tessera::Tests::FakeGamePlayConfig;
using Tessera::Tests::ScriptedRandom;
using Draw = Tessera::Tests::ScriptedRandom::Draw;

namespace {

// A generated line in the board notation: values, '=' between linked pieces.
std::string LineText(const CellList& line) {
    std::string text;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const int value = line[i]->Value();
        text += value < 10 ? static_cast<char>('0' + value) : static_cast<char>('a' + value - 10);
        if (i + 1 < line.size()) {
            const bool isLinked = line[i]->GetLinkedCell(1) == line[i + 1];
            EXPECT_EQ(isLinked, line[i + 1]->GetLinkedCell(0) == line[i]) << "one-sided link at " << i;
            text += isLinked ? '=' : ' ';
        }
    }
    return text;
}

// A grid of the given size and everything a generator is built with.
struct Rig {
    Rig(int columns, int rows, std::vector<LineData> table, int minNumberValue = 6)
        : config(columns, rows), field(config), gameField(field, false), gamePlayConfig(minNumberValue), linesConfig(std::move(table)) {}

    BottomBlockGenerator Generator(Engine::IRandom& random) { return {gameField, gamePlayConfig, bus, linesConfig, random}; }

    FieldConfig config;
    Field field;
    GameField gameField;
    FakeGamePlayConfig gamePlayConfig;
    Engine::MessageBus bus;
    LinesConfig linesConfig;
};

}  // namespace

TEST(BottomBlockGeneratorTests, OneLineDrawsValuesThenThePlanThenOneStartPerBlock) {
    // maxValue 10 with a floor of 6: candidates 1 ... 9. Exactly one four and one or two pairs.
    Rig setup(6, 4, {{10, 1, 3, 0, 1, 1, 1}});
    ScriptedRandom random({3, 3, 0, 0, 5, 5, /*count4*/ 1, /*count2*/ 1, /*four at*/ 2, /*pair at*/ 1});
    auto generator = setup.Generator(random);
    const CellLines lines = generator.Generate(10, 1);

    const std::vector<Draw> expected{
        {0, 7},                                  // nine candidates, the two largest never drawn
        {0, 6}, {0, 6}, {0, 6}, {0, 6}, {0, 6},  // eight: the last value is left out
        {1, 2},                                  // count4 in Min4 ... Max4
        {1, 3},                                  // count2 in Min2 ... Max2 - 1; no count3 beside a four
        {0, 3},                                  // where the four starts on six cells
        {0, 5},                                  // where the pair starts
    };
    EXPECT_EQ(random.Draws, expected);
    EXPECT_TRUE(random.IsExhausted());
    ASSERT_EQ(lines.size(), 1U);
    // Picks 3, 3, 0, 0, 5, 5 among the candidates left each time: 4 of 1..9,
    // 5 of 1..9 without 4, and so on. The pair on pieces 1-2 fuses with the
    // four on pieces 2-5 into one block of five.
    EXPECT_EQ(LineText(lines[0]), "4 5=1=2=7=6");
}

TEST(BottomBlockGeneratorTests, ThreePieceBlocksAreDrawnOnlyWithoutAFour) {
    struct Case {
        const char* Name;
        LineData Row;
        std::vector<int> PlanAnswers;
        std::vector<Draw> PlanDraws;
    };
    const std::vector<Case> cases{
        {"no four drawn, then a triple", {10, 0, 1, 1, 2, 0, 1}, {0, 2, 0, 0, 0}, {{0, 2}, {1, 3}, {0, 1}, {0, 2}, {0, 2}}},
        {"no fours or triples in the row", {10, 2, 3, 0, 0, 0, 0}, {2, 0, 2}, {{2, 3}, {0, 3}, {0, 3}}},
        {"Max3 at zero draws no triple", {10, 1, 2, 5, 0, 0, -1}, {1, 0}, {{1, 2}, {0, 3}}},
    };
    for (const auto& c : cases) {
        Rig setup(4, 3, {c.Row});
        std::vector<int> answers{0, 0, 0, 0};
        answers.insert(answers.end(), c.PlanAnswers.begin(), c.PlanAnswers.end());
        ScriptedRandom random(answers);
        auto generator = setup.Generator(random);
        (void)generator.Generate(10, 1);
        const std::vector<Draw> planDraws(random.Draws.begin() + 4, random.Draws.end());
        EXPECT_EQ(planDraws, c.PlanDraws) << c.Name;
        EXPECT_TRUE(random.IsExhausted()) << c.Name;
    }
}

TEST(BottomBlockGeneratorTests, ABlockWiderThanTheLineIsNotPlaced) {
    // Three columns: the four cannot be placed and takes no start draw; the pair can.
    Rig setup(3, 4, {{10, 1, 2, 0, 0, 1, 1}});
    ScriptedRandom random({0, 0, 0, /*count4*/ 1, /*count2*/ 1, /*pair at*/ 1});
    auto generator = setup.Generator(random);
    const auto lines = generator.Generate(10, 1);
    EXPECT_EQ(random.Draws.back(), (Draw{0, 2}));
    EXPECT_TRUE(random.IsExhausted());
    EXPECT_EQ(LineText(lines[0]), "1 2=1");
}

TEST(BottomBlockGeneratorTests, LinesFillTheBottomRowsLastLineLowest) {
    Rig setup(4, 10, LinesConfig::DefaultTable());
    Engine::RandomGenerator random(5);
    auto generator = setup.Generator(random);
    const auto lines = generator.Generate(8, 2);
    ASSERT_EQ(lines.size(), 2U);
    for (int row = 0; row < 2; ++row) {
        ASSERT_EQ(lines[static_cast<std::size_t>(row)].size(), 4U);
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(lines[static_cast<std::size_t>(row)][static_cast<std::size_t>(x)]->Index(), setup.config.GetIndex(x, 8 + row));
        }
    }
    EXPECT_TRUE(generator.Generate(8, 0).empty());
    EXPECT_TRUE(generator.Generate(8, -3).empty());
}

TEST(BottomBlockGeneratorTests, NoTwoNeighboursEverGetTheSameValue) {
    Rig setup(8, 10, LinesConfig::DefaultTable());
    Engine::RandomGenerator random(77);
    auto generator = setup.Generator(random);
    int previous = 0;
    for (int round = 0; round < 300; ++round) {
        const int maxValue = 6 + round % 8;
        const int top = maxValue - 1;
        for (const auto& line : generator.Generate(maxValue, 1 + round % 3)) {
            for (const auto& piece : line) {
                ASSERT_NE(piece->Value(), previous) << "round " << round;  // across lines too
                ASSERT_GE(piece->Value(), 1);
                ASSERT_LE(piece->Value(), std::max(top, 6) - 2);  // the two largest candidates are never drawn
                previous = piece->Value();
            }
        }
    }
}

TEST(BottomBlockGeneratorTests, ALowValueFloorStillLeavesACandidate) {
    // A floor of 1 (or a maximum of 0 or 1) would leave no candidate besides the last value.
    for (const int maxValue : {0, 1, 2}) {
        Rig setup(8, 4, LinesConfig::DefaultTable(), 1);
        Engine::RandomGenerator random(3);
        auto generator = setup.Generator(random);
        const auto lines = generator.Generate(maxValue, 2);
        int previous = 0;
        for (const auto& line : lines) {
            for (const auto& piece : line) {
                EXPECT_NE(piece->Value(), previous) << maxValue;
                EXPECT_TRUE(piece->Value() == 1 || piece->Value() == 2) << maxValue;
                previous = piece->Value();
            }
        }
    }
}

TEST(BottomBlockGeneratorTests, AnAbsurdMaximumDoesNotExhaustMemory) {
    Rig setup(8, 4, LinesConfig::DefaultTable());
    Engine::RandomGenerator random(3);
    auto generator = setup.Generator(random);
    const auto lines = generator.Generate(std::numeric_limits<int>::max(), 1);
    for (const auto& piece : lines[0]) {
        EXPECT_LE(piece->Value(), BottomBlockGenerator::MaxCandidateValue);
    }
}

TEST(BottomBlockGeneratorTests, ASeededGeneratorMakesTheSameLinesEveryTime) {
    // Exactly one four and two pairs per line on eight columns: blocks fuse often.
    const std::vector<LineData> table{{0, 2, 3, 0, 0, 1, 1}};
    std::vector<std::vector<std::string>> runs;
    for (int run = 0; run < 2; ++run) {
        Rig setup(8, 10, table);
        Engine::RandomGenerator random(13);
        auto generator = setup.Generator(random);
        std::vector<std::string> texts;
        for (const auto& line : generator.Generate(12, 3)) {
            texts.push_back(LineText(line));
        }
        runs.push_back(texts);
    }
    EXPECT_EQ(runs[0], runs[1]);
    // The recorded lines of this seed (the first holds a four and both pairs
    // fused into six pieces). A change here means recorded games no longer
    // replay the same.
    EXPECT_EQ(runs[0], (std::vector<std::string>{"5 4=5=3=1=9=4 3", "7 8 5 9=5=7=4 2", "1=4=6=2 4 5=1 5"}));
}

TEST(BottomBlockGeneratorTests, AnEmptyLineTableLeavesLinesWithoutBlocks) {
    Rig setup(4, 4, {});
    ScriptedRandom random({0, 0, 0, 0});
    auto generator = setup.Generator(random);
    Engine::LogCapture log;
    const auto lines = generator.Generate(9, 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "lineConfigure == null 9"));
    EXPECT_EQ(LineText(lines[0]), "1 2 1 2");
}

TEST(BottomBlockGeneratorTests, GeneratedLinesEnterTheBoardAsLinkedCopies) {
    Rig setup(8, 10, {{0, 2, 3, 0, 0, 1, 1}});
    Engine::RandomGenerator random(9);
    auto generator = setup.Generator(random);
    const auto lines = generator.Generate(10, 2);
    Tessera::GamePlay::MovingData records;
    setup.gameField.Spawn(records, lines);
    const auto rows = Tessera::Tests::BoardRows(setup.field);
    EXPECT_EQ(rows[8], LineText(lines[0]));
    EXPECT_EQ(rows[9], LineText(lines[1]));
    EXPECT_EQ(records.Data().size(), 16U);
}
