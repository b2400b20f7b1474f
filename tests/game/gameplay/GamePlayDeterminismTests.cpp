#include "engine/core/LogCapture.h"
#include "engine/core/MessageBus.h"
#include "engine/core/RandomGenerator.h"
#include "game/configs/LevelsConfig.h"
#include "game/configs/LinesConfig.h"
#include "game/configs/TutorialFieldConfig.h"
#include "game/gameplay/DragSession.h"
#include "game/gameplay/GameMode.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/model/Field.h"
#include "game/model/FieldConfig.h"
#include "game/model/GameField.h"
#include "tests/game/gameplay/ManagerFixture.h"
#include "tests/game/gameplay/RulesTestSupport.h"
#include "tools/sim/HeadlessDrag.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace {

using Tessera::GamePlay::GamePlayManager;
using Tessera::Model::Field::CellData;
using Tessera::Model::Field::FieldConfig;

std::uint64_t Fnv1a(std::uint64_t hash, std::string_view text) {
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

constexpr std::uint64_t FnvOffset = 0xcbf29ce484222325ULL;

struct Played {
    std::uint64_t RecordsHash = FnvOffset;  // every reported record, the drag's included, in order
    std::uint64_t BoardHash = FnvOffset;    // the final board's saved form
    int Reports = 0;
    int Losses = 0;
    int Drags = 0;
    std::string Board;
};

// A whole scripted game on the default board with the game's own line
// generator: each turn the player drags up to two single pieces standing on
// top of their column one cell sideways (toward a free cell or an equal
// piece), through the drag session as the play screen and the simulator's
// bot do, then the spawn timer fires. A board without any pair spawns again at once,
// as the play screen does; every 50 turns three bottom lines are removed; a
// lost game restarts.
Played PlayScriptedGame(std::uint64_t seed, int turns) {
    Engine::MessageBus bus;
    const FieldConfig grid(FieldConfig::DefaultColumns, FieldConfig::DefaultRows);
    Tessera::Model::Field::Field field(grid);
    Tessera::Model::Field::GameField gameField(field, false);
    const auto config = Tessera::Tests::MakeGamePlayConfig();
    Tessera::Tests::TestProfile profile(bus);
    Tessera::Tests::FakeTutorial tutorial;
    Tessera::Tests::FakeReplay replay;
    Engine::RandomGenerator random(seed);
    const auto item = [](const char* uid) {
        return std::make_shared<const Common::BaseConsumableItemConfig>(uid, Common::StorageType::Undefined, "", "");
    };
    Tessera::GamePlay::GamePlayTables tables{
        std::make_shared<const Tessera::Configs::LinesConfig>(Tessera::Configs::LinesConfig::DefaultTable()),
        std::make_shared<const Tessera::Configs::LevelsConfig>(std::vector<Common::ConsumableData>{{1, item("Froze")}},
                                                               std::vector<Common::ConsumableData>{{1, item("Remove3Line")}},
                                                               std::vector<Tessera::Configs::LevelScoreData>{{1, 100}}),
        std::make_shared<const Tessera::Configs::TutorialFieldConfig>(Tessera::Configs::TutorialFieldConfig::DefaultFields()),
    };
    GamePlayManager manager(replay, Tessera::GamePlay::GameMode::Endless(), *config, nullptr, tutorial, gameField, bus, profile, random,
                            tables);

    Played played;
    bool isLost = false;
    auto lost = manager.GameOver().Subscribe([&] {
        isLost = true;
        ++played.Losses;
    });
    auto changed = manager.FieldChanged().Subscribe([&](const Tessera::GamePlay::UpdateData& update) {
        ++played.Reports;
        for (const auto& record : update.MovingData.Data()) {
            played.RecordsHash = Fnv1a(played.RecordsHash, Tessera::Tests::RecordText(*record));
            played.RecordsHash = Fnv1a(played.RecordsHash, ";");
        }
        if (update.RemoveLines == 0 && !manager.ExistMoves()) {
            manager.UpdateFieldByTime();
        }
    });

    const int columns = grid.CountColumns();
    Tessera::GamePlay::DragSession drags(manager);
    // The drag's own changes count as well, marked as the player's.
    auto dragged = drags.Changed().Subscribe([&](const Tessera::GamePlay::DragUpdate& update) {
        for (const auto& record : update.Records.Data()) {
            played.RecordsHash = Fnv1a(played.RecordsHash, "drag " + Tessera::Tests::RecordText(*record));
            played.RecordsHash = Fnv1a(played.RecordsHash, ";");
        }
    });
    const auto dragOnce = [&]() {
        for (int index = 0; index < grid.Dimensions(); ++index) {
            const auto piece = field.GetCell(index);
            if (!piece || piece->HasLinkedCell(0) || piece->HasLinkedCell(1) || (index >= columns && !field.IsEmpty(index - columns))) {
                continue;
            }
            const int x = index % columns;
            for (const int target : {x > 0 ? index - 1 : -1, x + 1 < columns ? index + 1 : -1}) {
                if (target < 0 || !(field.IsEmpty(target) || field.IsEqualValues(index, target))) {
                    continue;
                }
                Tessera::Sim::Drag drag;
                drag.RootIndex = index;
                drag.Add(target);
                if (Tessera::Sim::PlayDrag(drags, grid, drag, {}).IsCaptured) {
                    ++played.Drags;
                    return;
                }
            }
        }
    };

    manager.NewGame();
    for (int turn = 1; turn <= turns; ++turn) {
        dragOnce();
        dragOnce();
        manager.UpdateFieldByTime();
        if (turn % 50 == 0) {
            manager.RemoveBottomLines(3, true);
        }
        if (isLost) {
            isLost = false;
            manager.Restart();
        }
    }
    played.Board = gameField.GetLevelData();
    played.BoardHash = Fnv1a(FnvOffset, played.Board);
    return played;
}

}  // namespace

TEST(GamePlayDeterminismTests, TheSameSeedAndMovesReplayTheSameGame) {
    Engine::LogCapture quiet;
    const Played first = PlayScriptedGame(7, 300);
    const Played second = PlayScriptedGame(7, 300);
    EXPECT_EQ(first.RecordsHash, second.RecordsHash);
    EXPECT_EQ(first.Board, second.Board);
    EXPECT_EQ(first.Reports, second.Reports);
    // The script really plays: it drags, loses and restarts along the way.
    EXPECT_GT(first.Drags, 100);
    EXPECT_GT(first.Losses, 0);

    const Played other = PlayScriptedGame(8, 300);
    EXPECT_NE(first.RecordsHash, other.RecordsHash) << "another seed makes other lines";
}

// The stored hashes pin the whole rule set: the turn cycle, the movers, the
// automatic merges, the field's moves, the drag session and the line
// generator with its order of random draws. When the script moved to dragging
// through the session (before, it moved the pieces on the field itself), the
// board was unchanged; the records hash took in the drag's own records and
// the report count the settle updates a drag asks for (on each change of cell
// and on the release), and both were stored anew. A change to any of them that alters play changes these
// numbers; when that change is meant, run this test, check that the new game
// still makes sense, and store the new values here together with the change.
TEST(GamePlayDeterminismTests, AScriptedGameOfThreeHundredTurnsEndsOnTheStoredBoard) {
    Engine::LogCapture quiet;
    const Played played = PlayScriptedGame(20240607, 300);
    EXPECT_EQ(played.BoardHash, 0xe9460e2b9cbbaa26ULL) << "board " << played.Board;
    EXPECT_EQ(played.RecordsHash, 0xd762878461e7a335ULL);
    EXPECT_EQ(played.Reports, 1499);
}
