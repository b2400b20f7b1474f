/*
 * Checks the prepared starting board of the tutorial, from loading its cells to placing them in
 * the grid. The configuration maps cell indices to values, the generator turns it into one line
 * per grid row, and spawning those lines replaces whatever stood there. The shipped board is also
 * examined for its layout: it must be at rest and must offer both a merge by dragging and a merge
 * by dropping. Broken files are reported, and the built-in board steps in when no usable cell is
 * left.
 */
#include "engine/assets/Resources.h"
#include "engine/core/LogCapture.h"
#include "engine/core/MessageBus.h"
#include "game/configs/TutorialFieldConfig.h"
#include "game/gameplay/MovingData.h"
#include "game/model/Field.h"
#include "game/model/FieldConfig.h"
#include "game/model/GameField.h"
#include "game/model/TutorialBlockGenerator.h"
#include "tests/game/model/BoardText.h"
#include "tests/game/model/FakeGamePlayConfig.h"
#include "tests/support/AssetsFolder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

using Tessera::Configs::FieldData;
using Tessera::Configs::TutorialFieldConfig;
using Tessera::Model::Field::Field;
using Tessera::Model::Field::FieldConfig;
using Tessera::Model::Field::GameField;
using Tessera::Model::Field::TutorialBlockGenerator;

namespace {

class TutorialFixture : public ::testing::Test {
protected:
    FieldConfig config{4, 3};
    Field field{config};
    GameField gameField{field, true};
    Tessera::Tests::FakeGamePlayConfig gamePlayConfig;
    Engine::MessageBus bus;
};

}  // namespace

TEST_F(TutorialFixture, EveryRowFromTheTopWithThePreparedValuesAndNoBlocks) {
    // The second entry for cell 5 and the cell outside the grid are never used.
    TutorialBlockGenerator generator(gameField, gamePlayConfig, bus, TutorialFieldConfig({{5, 3}, {9, 2}, {5, 7}, {40, 4}, {0, 1}}));
    // The three pairs differ widely and must give the same lines: the generator follows neither
    // the maximum value nor the requested number of lines.
    for (const auto& [maxValue, countLines] : std::vector<std::pair<int, int>>{{6, 1}, {20, 5}, {0, 0}}) {
        const auto lines = generator.Generate(maxValue, countLines);
        // Asserted and not just expected, because the loops below index into the lines and would
        // read past the end of a shorter list.
        ASSERT_EQ(lines.size(), 3U);
        for (int y = 0; y < 3; ++y) {
            const auto& line = lines[static_cast<std::size_t>(y)];
            ASSERT_EQ(line.size(), 4U);
            for (int x = 0; x < 4; ++x) {
                const auto& piece = line[static_cast<std::size_t>(x)];
                // There is a piece for every cell, also for those without a prepared value. Those
                // pieces carry no value and serve to clear their cell when the lines are placed.
                EXPECT_EQ(piece->Index(), config.GetIndex(x, y));
                EXPECT_EQ(piece->GetLinkedCells(), Tessera::Model::Field::CellData::LinkedCells{});
            }
        }
    }
    // Placing the lines fills the grid: everything else that stood there goes.
    Tessera::Tests::DrawBoard(field, {"9 9 9 9", "9 9 9 9", "9 9 9 9"});
    Tessera::GamePlay::MovingData records;
    gameField.Spawn(records, generator.Generate(0, 0));
    // Cell 5 is column 1 of row 1 and shows 3 from its first entry, not 7 from the second. Twelve
    // pieces were handed in, but only the three with a value are recorded.
    EXPECT_EQ(Tessera::Tests::BoardRows(field), (std::vector<std::string>{"1 . . .", ". 3 . .", ". 2 . ."}));
    EXPECT_EQ(records.Data().size(), 3U);
}

TEST(TutorialFieldConfigTests, TheShippedBoardTeachesADragMergeAndADropMerge) {
    Engine::Resources resources(Tessera::Tests::AssetsFolder());
    Engine::LogCapture log;
    const auto board = TutorialFieldConfig::Load(resources);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(board.Fields(), TutorialFieldConfig::DefaultFields());

    // On the game's grid nothing merges or falls by itself; two equal pieces
    // stand side by side (a drag merges them), and a piece has a free cell
    // beside it over an equal piece (a drop there merges it).
    const FieldConfig grid(FieldConfig::DefaultColumns, FieldConfig::DefaultRows);
    Field field(grid);
    GameField gameField(field, true);
    Tessera::Tests::FakeGamePlayConfig gamePlayConfig;
    Engine::MessageBus bus;
    TutorialBlockGenerator generator(gameField, gamePlayConfig, bus, board);
    Tessera::GamePlay::MovingData records;
    gameField.Spawn(records, generator.Generate(0, 0));
    int sideBySide = 0;
    int dropOnto = 0;
    for (int index = 0; index < grid.Dimensions(); ++index) {
        const auto piece = field.GetCell(index);
        if (!piece) {
            continue;
        }
        const auto at = field.GetIndices(index);
        // In the bottom row this is -1. IsEqualValues must answer false for it, and the test for a
        // free cell below is skipped, since the floor carries the piece.
        const int below = grid.GetIndex(at.X, at.Y + 1);
        EXPECT_FALSE(field.IsEqualValues(index, below)) << index;
        if (below != -1 && field.IsEmpty(below)) {
            ADD_FAILURE() << "cell " << index << " would fall at the start";
        }
        // Only the right neighbour is compared, so a pair is counted once and not from both sides.
        sideBySide += field.IsEqualValues(index, grid.GetIndex(at.X + 1, at.Y)) ? 1 : 0;
        // A drop needs a free cell beside the piece with an equal piece under that free cell. For
        // a piece in column 3 of row 5, that is column 4 of row 5 empty and column 4 of row 6
        // equal, or the same on the left.
        for (const int side : {at.X - 1, at.X + 1}) {
            const int beside = grid.GetIndex(side, at.Y);
            if (beside != -1 && field.IsEmpty(beside)) {
                dropOnto += field.IsEqualValues(index, grid.GetIndex(side, at.Y + 1)) ? 1 : 0;
            }
        }
    }
    EXPECT_GE(sideBySide, 1);
    EXPECT_GE(dropOnto, 1);
}

TEST(TutorialFieldConfigTests, ABrokenBoardIsReportedAndReplaced) {
    struct Case {
        const char* Name;
        std::string Text;
        std::size_t Errors;
        std::vector<FieldData> Expected;  // empty: the built-in board
    };
    // A broken cell costs one error and is left out. In the case with only broken cells, the
    // negative index and the missing value make two, and the list left without cells makes the
    // third. A value given as text is refused here, even if it reads as a number.
    const std::vector<Case> cases{
        {"no _fields", R"({"fields":[]})", 1, {}},
        {"_fields not a list", R"({"_fields":3})", 1, {}},
        {"_fields empty", R"({"_fields":[]})", 1, {}},
        {"only broken cells", R"({"_fields":[{"Index":-1,"Value":3},{"Index":4}]})", 3, {}},
        {"a broken cell among good ones", R"({"_fields":[{"Index":4,"Value":"3"},{"Index":5,"Value":2}]})", 1, {{5, 2}}},
    };
    for (const auto& c : cases) {
        Tessera::Tests::TempFolder folder;
        std::filesystem::create_directories(folder.Path() / "Configs");
        // The temporary stream closes the file at the end of this statement, so the text is
        // complete when Load opens it.
        std::ofstream(folder.Path() / "Configs" / "TutorialFieldConfig.json") << c.Text;
        Engine::Resources resources(folder.Path());
        Engine::LogCapture log;
        const auto board = TutorialFieldConfig::Load(resources);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), c.Errors) << c.Name;
        // The quotation mark after the name is left open on purpose of matching: the text fits a
        // message about the whole list as well as one about a single cell in it.
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Configs/TutorialFieldConfig: field \"_fields")) << c.Name;
        EXPECT_EQ(board.Fields(), c.Expected.empty() ? TutorialFieldConfig::DefaultFields() : c.Expected) << c.Name;
    }
    // The first entry for a cell wins, and a cell without an entry has the value 0, which the
    // generator's lines treat as empty.
    EXPECT_EQ(TutorialFieldConfig({{3, 4}, {3, 5}}).GetValue(3), 4);
    EXPECT_EQ(TutorialFieldConfig({{3, 4}}).GetValue(2), 0);
}
