/*
 * Checks how the board answers single-cell moves, deletions and spawning, and how it is written to
 * JSON text and read back. Rules are tried on a 4 by 3 grid that is drawn as text rows and
 * compared through BoardRows, while saved boards use the default grid of 8 columns and 10 rows.
 * Cells are numbered row by row from the top left, so column 1 of row 2 on the small grid is cell
 * 9. Where GameField changes the board, the result is read from the Field it was built on.
 */
#include "engine/core/LogCapture.h"
#include "engine/core/RandomGenerator.h"
#include "game/gameplay/MergeData.h"
#include "game/gameplay/MoveData.h"
#include "game/gameplay/MovingData.h"
#include "game/gameplay/SpawnData.h"
#include "game/model/Field.h"
#include "game/model/FieldConfig.h"
#include "game/model/GameField.h"
#include "tests/game/model/BoardText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Tessera::GamePlay::MergeData;
using Tessera::GamePlay::MoveData;
using Tessera::GamePlay::MoveResult;
using Tessera::GamePlay::MoveType;
using Tessera::Model::Field::CellData;
using Tessera::Model::Field::CellLines;
using Tessera::Model::Field::CellList;
using Tessera::Model::Field::Field;
using Tessera::Model::Field::FieldConfig;
using Tessera::Model::Field::GameField;
using Tessera::Tests::BoardRows;
using Tessera::Tests::DrawBoard;

namespace {

// The example of the saved form: a two-piece block in cells 62 and 63.
const std::string ExampleBoard =
    R"({"field":[{"Index":62,"Value":3,"Linked":[-1,63,-1,-1]},{"Index":63,"Value":5,"Linked":[62,-1,-1,-1]}]})";

// On this grid cell 62 is column 6 of row 7 (7 * 8 + 6) and 63 is the last column of the same row,
// so the example block touches the right edge.
class GameFieldFixture : public ::testing::Test {
protected:
    int At(int x, int y) const { return config.GetIndex(x, y); }

    // Members are built in the order they are declared. The Field takes the config and the
    // GameField takes the Field, so the three must stay in this order.
    FieldConfig config{FieldConfig::DefaultColumns, FieldConfig::DefaultRows};
    Field field{config};
    GameField gameField{field, false};
};

class SmallGameFieldFixture : public ::testing::Test {
protected:
    int At(int x, int y) const { return config.GetIndex(x, y); }
    // Holds on to the pieces that DrawBoard returns. A second call replaces that list, and a test
    // that draws more than once empties the grid itself with CleanField first.
    void Draw(const std::vector<std::string>& rows) { pieces = DrawBoard(field, rows); }

    FieldConfig config{4, 3};
    Field field{config};
    GameField gameField{field, false};
    CellList pieces;
};

// Keeps the order of the list, so a comparison checks the order as well. Each entry must point to
// a cell, because the pointer is followed without a test.
std::vector<int> CellIndices(const CellList& cells) {
    std::vector<int> indices;
    for (const auto& cell : cells) {
        indices.push_back(cell->Index());
    }
    return indices;
}

}  // namespace

TEST_F(SmallGameFieldFixture, MoveAtomOntoAnEmptyCellMovesThePiece) {
    Draw({"3 . . .", ". . . .", ". . . ."});
    const auto record = gameField.MoveAtom(At(0, 0), At(0, 1), MoveType::Fall);
    ASSERT_TRUE(record);
    // The result is asserted before the cast because static_cast checks nothing: only a record
    // that answers Move may be read as MoveData.
    ASSERT_EQ(record->Result(), MoveResult::Move);
    const auto& move = static_cast<const MoveData&>(*record);
    EXPECT_EQ(move.MoveType, MoveType::Fall);
    EXPECT_EQ(move.From, At(0, 0));
    EXPECT_EQ(move.To, At(0, 1));
    EXPECT_EQ(BoardRows(field), (std::vector<std::string>{". . . .", "3 . . .", ". . . ."}));
}

TEST_F(SmallGameFieldFixture, MoveAtomOfEqualPiecesRecordsBothBlocksAsTheyWere) {
    Draw({"2=5 . .", ". 5=1 .", ". . . ."});
    // Taken before the move, since afterwards these pieces can no longer be found in their old
    // places. The order matters too: the moved 5 and its neighbour 2, then the target 5 and its
    // neighbour 1, which are cells 1, 0, 5 and 6.
    const CellList before{field.GetCell(At(1, 0)), field.GetCell(At(0, 0)), field.GetCell(At(1, 1)), field.GetCell(At(2, 1))};
    const auto record = gameField.MoveAtom(At(1, 0), At(1, 1), MoveType::Merge);
    ASSERT_TRUE(record);
    ASSERT_EQ(record->Result(), MoveResult::Merge);
    const auto& merge = static_cast<const MergeData&>(*record);
    EXPECT_EQ(merge.MoveType, MoveType::Merge);
    EXPECT_EQ(merge.From, At(1, 0));
    EXPECT_EQ(merge.To, At(1, 1));
    // Two equal pieces make one that is a single step higher, so 5 and 5 give 6, not 10. The board
    // below also shows that both old links are gone: the 2 and the 1 stay where they were as
    // single pieces.
    EXPECT_EQ(merge.Value, 6);
    EXPECT_EQ(merge.Linked, before);
    EXPECT_EQ(BoardRows(field), (std::vector<std::string>{"2 . . .", ". 6 1 .", ". . . ."}));
}

TEST_F(SmallGameFieldFixture, MoveAtomThatChangesNothingAnswersNone) {
    Draw({"3 4 . .", ". . . .", ". . . ."});
    const auto before = BoardRows(field);
    EXPECT_FALSE(gameField.MoveAtom(At(0, 0), At(0, 0), MoveType::Fall));  // the same cell
    EXPECT_FALSE(gameField.MoveAtom(At(2, 0), At(2, 1), MoveType::Fall));  // nothing to move
    Engine::LogCapture log;
    EXPECT_FALSE(gameField.MoveAtom(At(0, 0), -1, MoveType::Fall));
    EXPECT_EQ(BoardRows(field), before);

    // A different value is exchanged, not refused.
    const auto swapped = gameField.MoveAtom(At(0, 0), At(1, 0), MoveType::MoveUp);
    // A move onto an occupied cell with another value puts both pieces in each other's place and
    // still answers Move, so that result does not mean the source cell is now empty.
    ASSERT_TRUE(swapped);
    EXPECT_EQ(swapped->Result(), MoveResult::Move);
    EXPECT_EQ(BoardRows(field)[0], "4 3 . .");
}

TEST_F(SmallGameFieldFixture, DeleteCellAtomHandsBackTheRemovedPiece) {
    Draw({"3 . . .", ". . . .", ". . . ."});
    const auto three = field.GetCell(At(0, 0));
    // The very piece that stood in the grid is handed back, not a copy. A cell that is already
    // empty and an index outside the grid both answer null.
    EXPECT_EQ(gameField.DeleteCellAtom(At(0, 0)), three);
    EXPECT_TRUE(field.IsEmpty(At(0, 0)));
    EXPECT_EQ(gameField.DeleteCellAtom(At(0, 0)), nullptr);
    EXPECT_EQ(gameField.DeleteCellAtom(-3), nullptr);
}

TEST_F(SmallGameFieldFixture, EqualValuesAnywhereOnTheBoardCount) {
    struct Case {
        std::vector<std::string> Board;
        bool Expected;
    };
    // Distance and links play no part: the two 4s stand in opposite corners, and the 1s of one
    // block count as a pair. The second board is full with twelve different values, so a full grid
    // alone is not enough.
    const std::vector<Case> cases{
        {{"4 . . .", ". . . .", ". . . 4"}, true},
        {{"1=2 3 4", "5 6 7 8", "9 a b c"}, false},
        {{"1=1 . .", ". . . .", ". . . ."}, true},
        {{". . . .", ". . . .", ". . . ."}, false},
    };
    for (const auto& c : cases) {
        field.CleanField();
        Draw(c.Board);
        EXPECT_EQ(gameField.IsExistCellsWithEqualValue(), c.Expected) << c.Board[0];
    }

    // Values past the small ones the board usually holds take another path.
    struct Large {
        std::vector<int> Values;
        bool Expected;
    };
    // The pair may be two large values with a small one between them, or two small ones after a
    // large one. 300 and 301 must stay apart, and a lone 1000000 must be handled without finding a
    // partner.
    for (const auto& c : std::vector<Large>{{{300, 301, 5}, false}, {{300, 5, 300}, true}, {{300, 5, 5}, true}, {{1000000, 7}, false}}) {
        field.CleanField();
        Tessera::Model::Field::CellList line;
        for (std::size_t x = 0; x < c.Values.size(); ++x) {
            line.push_back(std::make_shared<Tessera::Model::Field::CellData>(At(static_cast<int>(x), 2), c.Values[x]));
        }
        Tessera::GamePlay::MovingData records;
        field.Spawn(records, {line});
        EXPECT_EQ(gameField.IsExistCellsWithEqualValue(), c.Expected) << c.Values[0] << " " << c.Values[1];
    }
}

TEST_F(SmallGameFieldFixture, SpawnPlacesLinkedCopiesAndReportsThem) {
    Draw({". . . .", ". . . .", "9 9 9 9"});
    // A generated line: a block of two, a gap and a single piece.
    CellList line{std::make_shared<CellData>(At(0, 2), 1), std::make_shared<CellData>(At(1, 2), 2),
                  std::make_shared<CellData>(At(2, 2), FieldConfig::InvalidValue), std::make_shared<CellData>(At(3, 2), 3)};
    // Side 1 is the right neighbour and side 0 the left one. A link is stored in both pieces, so
    // joining two cells takes two calls.
    line[0]->AddLink(line[1], 1);
    line[1]->AddLink(line[0], 0);
    const CellLines lines{line};

    std::vector<CellLines> spawned;
    auto subscription = gameField.Spawned().Subscribe([&](const CellLines& copies) { spawned.push_back(copies); });
    Tessera::GamePlay::MovingData records;
    gameField.Spawn(records, lines);

    // The row of 9s is replaced in full. Even the gap in the generated line clears the 9 that
    // stood in cell 10.
    EXPECT_EQ(BoardRows(field)[2], "1=2 . 3");
    for (const auto& generated : line) {
        EXPECT_NE(field.GetCell(generated->Index()), generated);  // only copies enter the grid
    }
    // One Spawn call raises one event for the whole batch, with one list for the one line handed
    // in.
    ASSERT_EQ(spawned.size(), 1U);
    ASSERT_EQ(spawned[0].size(), 1U);
    EXPECT_EQ(CellIndices(spawned[0][0]), (std::vector<int>{8, 9, 10, 11}));  // the value-0 copy included
    EXPECT_EQ(spawned[0][0][0], field.GetCell(At(0, 2)));
    // The link leads to the copy in the grid and not to the generated piece, so the placed block
    // does not depend on the line it was made from.
    EXPECT_EQ(field.GetCell(At(1, 2))->GetLinkedCell(0), field.GetCell(At(0, 2)));
    // The gap is part of the event but makes no record: four cells are reported, three pieces are
    // recorded.
    ASSERT_EQ(records.Data().size(), 3U);
    for (const auto& record : records.Data()) {
        EXPECT_EQ(record->Result(), MoveResult::Spawn);
    }
}

TEST_F(GameFieldFixture, TheSavedExampleReadsAndWritesBackByteForByte) {
    Engine::LogCapture log;
    gameField.SetLevelData(ExampleBoard);
    EXPECT_TRUE(log.Lines().empty());
    const auto left = field.GetCell(62);
    const auto right = field.GetCell(63);
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->Value(), 3);
    EXPECT_EQ(right->Value(), 5);
    // In the saved text, the position within Linked is the side: 63 in the second place is the
    // right neighbour of 62, and 62 in the first place is the left neighbour of 63.
    EXPECT_EQ(left->GetLinkedCell(1), right);
    EXPECT_EQ(right->GetLinkedCell(0), left);
    EXPECT_EQ(gameField.GetLevelData(), ExampleBoard);
}

TEST_F(GameFieldFixture, AnEmptyBoardIsAnEmptyFieldList) {
    EXPECT_EQ(gameField.GetLevelData(), R"({"field":[]})");
    gameField.SetLevelData(ExampleBoard);
    int changed = 0;
    // Subscribed after the first load, so the counter sees only the load of the empty board, which
    // must be announced once like any other.
    auto subscription = gameField.Changed().Subscribe([&] { ++changed; });
    gameField.SetLevelData(R"({"field":[]})");
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(gameField.GetLevelData(), R"({"field":[]})");
    // The board is empty here, so this number does not depend on the pieces.
    EXPECT_EQ(gameField.GetLevelNum(), 80);
}

TEST_F(GameFieldFixture, AFullBoardOfBlocksRoundTripsExactly) {
    // The fixed seed gives the same twenty boards on each run, so a failure can be repeated.
    Engine::RandomGenerator random(2024);
    for (int round = 0; round < 20; ++round) {
        field.CleanField();
        CellLines lines(1);
        for (int index = 0; index < config.Dimensions(); ++index) {
            // A draw of 0 leaves the cell empty, so the boards also contain gaps.
            if (random.Random(0, 5) > 0) {
                lines[0].push_back(std::make_shared<CellData>(index, random.Random(1, 30)));
            }
        }
        Tessera::GamePlay::MovingData records;
        field.Spawn(records, lines);
        for (int index = 0; index + 1 < config.Dimensions(); ++index) {
            const auto a = field.GetCell(index);
            const auto b = field.GetCell(index + 1);
            // Indices that follow each other are neighbours only within a row. Without the
            // comparison of Y, cells 7 and 8 could be linked across the row end, and loading would
            // reject the saved text.
            if (a && b && field.GetIndices(index).Y == field.GetIndices(index + 1).Y && random.Random(0, 2) == 0) {
                a->AddLink(b, 1);
                b->AddLink(a, 0);
            }
        }
        const auto rows = BoardRows(field);
        const std::string saved = gameField.GetLevelData();
        EXPECT_EQ(saved, Common::Json::Encode(field.GetData()));

        // The text is loaded into a second board, so nothing can be left over from the first.
        // Comparing the rows checks values and links, and saving again checks that the text itself
        // is stable.
        Field other(config);
        GameField otherGameField(other, false);
        Engine::LogCapture log;
        otherGameField.SetLevelData(saved);
        EXPECT_TRUE(log.Lines().empty()) << saved;
        EXPECT_EQ(BoardRows(other), rows);
        EXPECT_EQ(otherGameField.GetLevelData(), saved);
    }
}

TEST_F(GameFieldFixture, MalformedSavedBoardsAreToldApartBeforehandAndLeaveTheBoardEmptyWithOneErrorLine) {
    // The three parts are JSON text and not numbers, so a case can also put in a string, a
    // fraction or a list.
    auto entry = [](const std::string& index, const std::string& value, const std::string& linked) {
        return R"({"field":[{"Index":)" + index + R"(,"Value":)" + value + R"(,"Linked":)" + linked + "}]}";
    };
    const std::string none = "[-1,-1,-1,-1]";
    struct Case {
        const char* Name;
        std::string Text;
    };
    // Some cases look valid at first sight. 4294967358 is 2^32 + 62, which would become the good
    // cell 62 if it were cut to 32 bits. Cells 7 and 8 differ by one but lie in different rows. A
    // one-sided link fails because both cells hold a piece and only one names the other.
    const std::vector<Case> cases{
        {"not JSON", "field: 62=3"},
        {"empty text", ""},
        {"cut off", ExampleBoard.substr(0, 40)},
        {"not an object", "[]"},
        {"no field", R"({"board":[]})"},
        {"field not a list", R"({"field":{}})"},
        {"entry not an object", R"({"field":[62]})"},
        {"missing Index", R"({"field":[{"Value":3,"Linked":[-1,-1,-1,-1]}]})"},
        {"Index below the grid", entry("-1", "3", none)},
        {"Index past the grid", entry("80", "3", none)},
        {"Index beyond 32 bits", entry("4294967358", "3", none)},
        {"Index not a number", entry("\"x\"", "3", none)},
        {"Index with a fraction", entry("62.5", "3", none)},
        {"duplicate Index", R"({"field":[{"Index":5,"Value":3},{"Index":5,"Value":4}]})"},
        {"missing Value", R"({"field":[{"Index":5}]})"},
        {"Value zero", entry("5", "0", none)},
        {"Value negative", entry("5", "-7", none)},
        {"Value not a number", entry("5", "[]", none)},
        {"Linked of three", entry("5", "3", "[-1,-1,-1]")},
        {"Linked of five", entry("5", "3", "[-1,-1,-1,-1,-1]")},
        {"Linked not a list", entry("5", "3", "6")},
        {"Linked with text", entry("5", "3", R"([-1,"six",-1,-1])")},
        {"Linked with a fraction", entry("5", "3", "[-1,6.5,-1,-1]")},
        {"link to a far cell", R"({"field":[{"Index":5,"Value":3,"Linked":[-1,7,-1,-1]},{"Index":7,"Value":3,"Linked":[5,-1,-1,-1]}]})"},
        {"link across the row end",
         R"({"field":[{"Index":7,"Value":3,"Linked":[-1,8,-1,-1]},{"Index":8,"Value":4,"Linked":[7,-1,-1,-1]}]})"},
        {"link on the wrong side",
         R"({"field":[{"Index":5,"Value":3,"Linked":[6,-1,-1,-1]},{"Index":6,"Value":4,"Linked":[-1,5,-1,-1]}]})"},
        {"link on side 2", R"({"field":[{"Index":5,"Value":3,"Linked":[-1,-1,6,-1]},{"Index":6,"Value":4,"Linked":[5,-1,-1,-1]}]})"},
        {"one-sided link", R"({"field":[{"Index":62,"Value":3,"Linked":[-1,63,-1,-1]},{"Index":63,"Value":5,"Linked":[-1,-1,-1,-1]}]})"},
        {"good entry before a bad one", R"({"field":[{"Index":1,"Value":3,"Linked":[-1,-1,-1,-1]},{"Index":2,"Value":0}]})"},
    };
    for (const auto& c : cases) {
        // Each case starts from a filled board, so an empty one afterwards can only come from the
        // rejected text. The subscription and the log capture begin after this load and see
        // nothing of it.
        gameField.SetLevelData(ExampleBoard);
        int changed = 0;
        auto subscription = gameField.Changed().Subscribe([&] { ++changed; });
        Engine::LogCapture log;
        std::string problem;
        // IsLevelData only judges: it fills in the reason and leaves the board and the log alone.
        // SetLevelData must then reject the same text for the same reason, as the log line below
        // is built from it.
        EXPECT_FALSE(gameField.IsLevelData(c.Text, problem)) << c.Name;
        EXPECT_EQ(gameField.GetLevelData(), ExampleBoard) << c.Name << ": asking changes nothing";
        EXPECT_TRUE(log.Lines().empty()) << c.Name;
        gameField.SetLevelData(c.Text);
        // A rejected text does not keep the old board, and it does not keep the good entries
        // before the bad one either. Listeners are still told once, because the board did change.
        EXPECT_EQ(gameField.GetLevelData(), R"({"field":[]})") << c.Name;
        ASSERT_EQ(log.Lines().size(), 1U) << c.Name;
        EXPECT_EQ(log.Lines()[0].Level, Engine::LogLevel::Error) << c.Name;
        EXPECT_EQ(log.Lines()[0].Text, "Saved board rejected: " + problem) << c.Name;
        EXPECT_EQ(changed, 1) << c.Name;
    }
}

TEST_F(GameFieldFixture, LinksToCellsLeftEmptyBecomeEmptyLinksAndTheRestOfTheBoardLoads) {
    // 62 links to an empty 63; 70 links to an empty 69 on its left and to 71, which links back.
    const std::string saved =
        R"({"field":[{"Index":62,"Value":3,"Linked":[-1,63,-1,-1]},{"Index":70,"Value":4,"Linked":[69,71,-1,-1]},{"Index":71,"Value":6,"Linked":[70,-1,-1,-1]}]})";
    std::string problem;
    // A link to a cell without a piece is accepted and dropped on loading, unlike a one-sided link
    // between two pieces, which makes the whole text invalid.
    EXPECT_TRUE(gameField.IsLevelData(saved, problem)) << problem;
    Engine::LogCapture log;
    gameField.SetLevelData(saved);
    EXPECT_EQ(
        gameField.GetLevelData(),
        R"({"field":[{"Index":62,"Value":3,"Linked":[-1,-1,-1,-1]},{"Index":70,"Value":4,"Linked":[-1,71,-1,-1]},{"Index":71,"Value":6,"Linked":[70,-1,-1,-1]}]})");
    // One line for each dropped link, with the cell that held it and the side. The link from 70 to
    // 71 stays, so the block of 70 still has two cells.
    EXPECT_EQ(log.Lines().size(), 2U);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Add link null index = 62  side=1"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Add link null index = 70  side=0"));
    EXPECT_EQ(field.GetAllLinkedCells(70).size(), 2U);
}

TEST_F(GameFieldFixture, MembersMissingFromAnEntryTakeTheirDefaults) {
    Engine::LogCapture log;
    // The order of members is free, an unknown one is ignored, and an index written as the text
    // "12" is read as a number. A missing Linked means four times -1, and saving writes it out in
    // full.
    gameField.SetLevelData(R"({"field":[{"Value":4,"Index":"12"},{"Index":13,"Value":2,"Linked":[-1,-1,-1,-1],"Extra":true}]})");
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(gameField.GetLevelData(),
              R"({"field":[{"Index":12,"Value":4,"Linked":[-1,-1,-1,-1]},{"Index":13,"Value":2,"Linked":[-1,-1,-1,-1]}]})");
}
