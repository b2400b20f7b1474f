/*
 * Tries the coach's search on built boards and in a running game. The parameterised test lays out
 * a position through GameField, counts in a BoardSandbox the drags that free the top row, and
 * replays the Searcher's choice there. Another test pushes lines up in the sandbox, and the last
 * one plays the Searcher's drags into a live PlaySession. Boards take their size from the rules
 * loaded from the assets folder, and a sandbox has to be given a board before lines or single
 * drags are tried on it.
 */
#include "engine/assets/Resources.h"
#include "engine/core/LogCapture.h"
#include "engine/core/MessageBus.h"
#include "engine/core/RandomGenerator.h"
#include "engine/core/Time.h"
#include "game/coach/BoardSandbox.h"
#include "game/coach/EveryDrag.h"
#include "game/coach/HeadlessServices.h"
#include "game/coach/Searcher.h"
#include "game/coach/SessionDrag.h"
#include "game/coach/Situation.h"
#include "game/gameplay/GameMode.h"
#include "game/gameplay/MovingData.h"
#include "game/gameplay/PlaySession.h"
#include "game/model/BoardHash.h"
#include "game/model/Field.h"
#include "game/model/GameField.h"
#include "tests/support/AssetsFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Tessera::Coach::BoardSandbox;
using Tessera::Coach::Searcher;
using Tessera::Coach::Situation;
using Tessera::GamePlay::PlayRules;
using Tessera::Model::Field::CellData;

PlayRules Shipped() {
    const Engine::Resources resources(Tessera::Tests::AssetsFolder());
    return PlayRules::Load(resources);
}

// Row 0 is the top row and a cell without a piece is null, so one non-null cell in that row is
// enough to answer no.
bool IsTopRowFree(const Tessera::Model::Field::IField& board) {
    const auto& grid = board.Config();
    for (int x = 0; x < grid.CountColumns(); ++x) {
        if (board.GetField()[static_cast<std::size_t>(grid.GetIndex(x, 0))]) {
            return false;
        }
    }
    return true;
}

// Every row but the top one full, no two equal pieces side by side or one on
// the other, and one piece in the top row's left corner: the next line loses
// the game unless that piece leaves the top row. It cannot go down its own
// column, and sideways every column is full up to the top row, so the one
// drag that saves the game carries it to the only piece of its value in the
// row below, where it lands and merges.
class OnlySavingDragTests : public ::testing::TestWithParam<int> {
protected:
    OnlySavingDragTests() : _field(*_world.Grid), _gameField(_field, false) {
        const int columns = _world.Grid->CountColumns();
        const int rows = _world.Grid->CountRows();
        // One column to the right adds 1 and one row down adds 2, modulo 7, so neighbours never
        // match and values stay within 1 to 7. Row 1 begins 3, 4, 5, 6, 7, 1: for a saver in
        // column 2 the corner piece gets (2 + 2 * 1) % 7 + 1 = 5.
        const auto valueAt = [](int x, int y) { return (x + 2 * y) % 7 + 1; };
        const int saver = GetParam();
        Tessera::Model::Field::CellList pieces;
        for (int y = 1; y < rows; ++y) {
            for (int x = 0; x < columns; ++x) {
                pieces.push_back(std::make_shared<CellData>(_world.Grid->GetIndex(x, y), valueAt(x, y)));
            }
        }
        pieces.push_back(std::make_shared<CellData>(_world.Grid->GetIndex(0, 0), valueAt(saver, 1)));
        Tessera::GamePlay::MovingData placed;
        _gameField.Spawn(placed, {pieces});
    }

    // Members are built in this order: the log is captured before the rules load, the field needs
    // the grid of those rules, and the game field needs the field.
    Engine::LogCapture _quiet;
    PlayRules _world = Shipped();
    Tessera::Model::Field::Field _field;
    Tessera::Model::Field::GameField _gameField;
};

TEST_P(OnlySavingDragTests, TheBoardHasOneSavingDragAndTheSearchPlaysIt) {
    BoardSandbox sandbox(_world);
    int saving = 0;
    // The callback looks at the sandbox's board as the drag just tried has left it. Any count but
    // 1 stops the test before the search is asked, since its answer would then prove nothing.
    Tessera::Coach::TryEveryDrag(
        _field, sandbox, [&](const Tessera::Coach::Drag&, const BoardSandbox::Tried&) { saving += IsTopRowFree(sandbox.Board()) ? 1 : 0; });
    ASSERT_EQ(saving, 1) << "the board is built to have exactly one saving drag";

    for (const int depth : {1, 2}) {
        Searcher::Options options;
        options.Depth = depth;
        Searcher searcher(_world, options);
        Situation situation;
        situation.MaxValue = 8;
        // The line is due after this one drag, so the first drag has to be the saving one at
        // either depth.
        situation.DragsBeforeLine = 1;
        const auto drag = searcher.Choose(_field, situation);
        ASSERT_TRUE(drag.has_value()) << "depth " << depth;
        // The sandbox has been through other drags by now, so it is given the starting board again
        // before the chosen drag is played.
        sandbox.Keep(_field);
        sandbox.Reset();
        ASSERT_TRUE(sandbox.Try(*drag).Drag.IsCaptured);
        EXPECT_TRUE(IsTopRowFree(sandbox.Board())) << "depth " << depth << ": the chosen drag leaves the top row taken";
    }
}

// The corner piece gets the values 5, 6, 7 and 1 in turn, never the 3 that lies right below it in
// column 0, so it cannot merge straight down.
INSTANTIATE_TEST_SUITE_P(SaverColumns, OnlySavingDragTests, ::testing::Values(2, 3, 4, 5));

TEST(BoardSandboxTests, ALineComesUpFromTheGeneratorAndATakenTopRowLoses) {
    Engine::LogCapture quiet;
    const PlayRules world = Shipped();
    Tessera::Model::Field::Field field(*world.Grid);
    Tessera::Model::Field::GameField gameField(field, false);
    const int bottom = world.Grid->CountRows() - 1;
    Tessera::GamePlay::MovingData placed;
    gameField.Spawn(placed, {{std::make_shared<CellData>(world.Grid->GetIndex(3, bottom), 9)}});

    BoardSandbox sandbox(world);
    sandbox.Keep(field, 7);
    ASSERT_TRUE(sandbox.TryLine(5));
    const auto& pushed = sandbox.Board();
    const auto& cells = pushed.GetField();
    ASSERT_TRUE(cells[static_cast<std::size_t>(world.Grid->GetIndex(3, bottom - 1))]) << "the piece went up a row";
    EXPECT_EQ(cells[static_cast<std::size_t>(world.Grid->GetIndex(3, bottom - 1))]->Value(), 9);
    const auto first = Tessera::Model::Field::BoardHash(pushed);
    // Nothing is kept anew between the two calls. Equal hashes therefore also show that a try
    // starts from the kept board and not from the last result, which would have carried the 9 up a
    // second row.
    ASSERT_TRUE(sandbox.TryLine(5));
    EXPECT_EQ(Tessera::Model::Field::BoardHash(sandbox.Board()), first) << "the same seed draws the same line";
    for (int x = 0; x < world.Grid->CountColumns(); ++x) {
        const auto& piece = cells[static_cast<std::size_t>(world.Grid->GetIndex(x, bottom))];
        ASSERT_TRUE(piece) << "the new line fills the bottom row";
        EXPECT_LT(piece->Value(), 7) << "below the game's highest value";
    }

    Tessera::Model::Field::Field full(*world.Grid);
    Tessera::Model::Field::GameField fullGame(full, false);
    // A single piece in the top row is enough to lose, though the rest of this grid is empty.
    fullGame.Spawn(placed, {{std::make_shared<CellData>(world.Grid->GetIndex(0, 0), 2)}});
    sandbox.Keep(full, 7);
    EXPECT_FALSE(sandbox.TryLine(5));
}

// The drag the search chooses for a game in progress is one the game's own
// drag session takes: the session lets it capture the piece and the board
// changes.
TEST(SearcherTests, TheChosenDragIsOneThePlaySessionAccepts) {
    Engine::LogCapture quiet;
    const PlayRules world = Shipped();
    Engine::MessageBus bus;
    Engine::RandomGenerator random(77);
    Tessera::Coach::MemoryProfile profile(bus);
    Tessera::Coach::NoTutorial tutorial;
    Tessera::GamePlay::PlaySession session(Tessera::GamePlay::PlaySessionSetup{Tessera::GamePlay::GameMode::Endless(),
                                                                               *world.Config,
                                                                               *world.Grid,
                                                                               tutorial,
                                                                               bus,
                                                                               profile,
                                                                               random,
                                                                               world.Tables,
                                                                               world.Offers,
                                                                               nullptr,
                                                                               {}});
    session.NewGame();
    Searcher searcher(world, {});
    int played = 0;
    // The game gets at most 40 looks, each after 25 fixed steps, and a lost game ends the loop
    // early.
    for (int look = 0; look < 40 && !session.IsLost(); ++look) {
        for (int step = 0; step < 25; ++step) {
            session.Step(Engine::Time::FixedDeltaTime);
        }
        // A piece is still held, so no new drag may begin; the look is given up.
        if (session.Drag().IsHolding()) {
            continue;
        }
        // Taken before the drag with no step in between, so the comparison below starts from the
        // very board the search was shown.
        const auto before = Tessera::Model::Field::BoardHash(session.GameField().Field());
        const auto drag = searcher.Choose(session.GameField().Field(), Situation::Of(session, world.Config->TimeSpawnLines(), 0.5));
        if (!drag) {
            continue;
        }
        ASSERT_TRUE(Tessera::Coach::PlayDrag(session, *world.Grid, *drag).IsCaptured) << "look " << look;
        // The session goes on until it lets go of the piece, so the board is compared after the
        // drag has ended.
        while (session.Drag().IsHolding()) {
            session.Step(Engine::Time::FixedDeltaTime);
        }
        EXPECT_NE(Tessera::Model::Field::BoardHash(session.GameField().Field()), before) << "look " << look;
        ++played;
    }
    // Looks without a drag are skipped, so this keeps the test from passing with hardly a drag
    // played.
    EXPECT_GT(played, 10);
}

}  // namespace
