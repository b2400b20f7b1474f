#include "engine/core/LogCapture.h"
#include "engine/core/MessageBus.h"
#include "engine/core/RandomGenerator.h"
#include "engine/core/Time.h"
#include "game/coach/SessionDrag.h"
#include "game/configs/LevelsConfig.h"
#include "game/configs/LinesConfig.h"
#include "game/configs/TutorialFieldConfig.h"
#include "game/gameplay/GameMode.h"
#include "game/gameplay/PlaySession.h"
#include "game/model/FieldConfig.h"
#include "game/model/GameField.h"
#include "tests/game/gameplay/ManagerFixture.h"
#include "tests/game/gameplay/RulesTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using Tessera::GamePlay::PlayAction;
using Tessera::Model::Field::FieldConfig;

std::uint64_t Fnv1a(std::uint64_t hash, std::string_view text) {
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

constexpr std::uint64_t FnvOffset = 0xcbf29ce484222325ULL;
constexpr double Step = Engine::Time::FixedDeltaTime;

struct Played {
    // Every reported record, the drag's included, in order, each with the fixed step of game time it came at.
    std::uint64_t RecordsHash = FnvOffset;
    std::uint64_t BoardHash = FnvOffset;  // the final board's saved form
    int Reports = 0;
    int Losses = 0;
    int Drags = 0;
    int Freezes = 0;
    long Steps = 0;  // fixed steps of game time the whole game took
    std::string Board;
};

// A whole scripted game on the default board with the game's own line
// generator, played on the play session as the play screen and the
// simulator's bot play it: game time in fixed steps, the player's drags as
// actions in board points. Each turn the player drags up to two single
// pieces standing on top of their column one cell sideways (toward a free
// cell or an equal piece), waits for each drop to be over, then lets game
// time run until the session's spawn clock brings the next line (a board
// without any pair gets it at once, the session's own check). Every 50 turns
// the remove-lines booster is used, every 70 the freeze (whose clock then
// holds the lines); a lost game is continued the first time of two and
// restarted the second.
Played PlayScriptedGame(std::uint64_t seed, int turns) {
    Engine::MessageBus bus;
    const FieldConfig grid(FieldConfig::DefaultColumns, FieldConfig::DefaultRows);
    const auto config = Tessera::Tests::MakeGamePlayConfig();
    Tessera::Tests::TestProfile profile(bus);
    Tessera::Tests::FakeTutorial tutorial;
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
    Tessera::GamePlay::PlaySession session(Tessera::GamePlay::PlaySessionSetup{
        Tessera::GamePlay::GameMode::Endless(), *config, grid, tutorial, bus, profile, random, std::move(tables), nullptr, nullptr, {}});
    const std::string removeLines = config->Remove3LineConsumable()->Uid();
    const std::string freeze = config->FrozeConsumable()->Uid();
    profile.Inventory().Inventory().UpdateConsumables({{removeLines, 100}, {freeze, 100}});

    Played played;
    int lines = 0;
    const auto stamp = [&] { return std::to_string(std::lround(session.GameTime() / Step)) + " "; };
    auto spawning = session.GamePlayManager().Spawning().Subscribe([&] { ++lines; });
    auto changed = session.FieldChanged().Subscribe([&](const Tessera::GamePlay::UpdateData& update) {
        ++played.Reports;
        for (const auto& record : update.MovingData.Data()) {
            played.RecordsHash = Fnv1a(played.RecordsHash, stamp() + Tessera::Tests::RecordText(*record));
            played.RecordsHash = Fnv1a(played.RecordsHash, ";");
        }
    });
    // The drag's own changes count as well, marked as the player's.
    auto dragged = session.DragChanged().Subscribe([&](const Tessera::GamePlay::DragUpdate& update) {
        for (const auto& record : update.Records.Data()) {
            played.RecordsHash = Fnv1a(played.RecordsHash, stamp() + "drag " + Tessera::Tests::RecordText(*record));
            played.RecordsHash = Fnv1a(played.RecordsHash, ";");
        }
    });
    auto frozen = session.FreezeChanged().Subscribe([&](bool isFrozen) {
        played.Freezes += isFrozen ? 1 : 0;
        played.RecordsHash = Fnv1a(played.RecordsHash, stamp() + (isFrozen ? "frozen;" : "thawed;"));
    });

    const auto step = [&] {
        session.Step(Step);
        ++played.Steps;
    };
    const auto answerLoss = [&] {
        if (!session.IsLost()) {
            return;
        }
        ++played.Losses;
        session.Apply(played.Losses % 2 == 1 ? PlayAction::ContinueLost() : PlayAction::Restart());
    };
    const int columns = grid.CountColumns();
    const auto& field = session.GameField().Field();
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
                Tessera::Coach::Drag drag;
                drag.RootIndex = index;
                drag.Add(target);
                if (Tessera::Coach::PlayDrag(session, grid, drag).IsCaptured) {
                    ++played.Drags;
                    // The drop is over once the block is let go (after its glide home, when it went back).
                    do {
                        step();
                    } while (session.Drag().IsHolding());
                    answerLoss();
                    return;
                }
            }
        }
    };

    session.NewGame();
    for (int turn = 1; turn <= turns; ++turn) {
        dragOnce();
        dragOnce();
        if (turn % 50 == 0) {
            session.Apply(PlayAction::UseBooster(removeLines));
        }
        if (turn % 70 == 0) {
            session.Apply(PlayAction::UseBooster(freeze));
        }
        for (const int before = lines; lines == before && !session.IsLost();) {
            step();
        }
        answerLoss();
    }
    played.Board = session.GameField().GetLevelData();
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
    EXPECT_EQ(first.Steps, second.Steps);
    // The script really plays: it drags, freezes, loses, continues and restarts along the way.
    EXPECT_GT(first.Drags, 100);
    EXPECT_GT(first.Losses, 1);
    EXPECT_GT(first.Freezes, 0);

    const Played other = PlayScriptedGame(8, 300);
    EXPECT_NE(first.RecordsHash, other.RecordsHash) << "another seed makes other lines";
}

// The stored values pin the whole game in progress: the turn cycle, the
// movers, the automatic merges, the field's moves, the drag session, the line
// generator with its order of random draws, and the play session's clocks
// (the spawn period, the check after a timed spawn, the glide home before a
// put-back block is let go, the freeze), each record stamped with the fixed
// step it came at. They were stored anew when the script moved from calling
// the manager's spawn itself, one line per turn, to letting the session's
// clock bring the lines in game time, with a booster and a continue among
// its actions. A change that alters play changes these numbers; when that
// change is meant, run this test, check that the new game still makes
// sense, and store the new values here together with the change.
TEST(GamePlayDeterminismTests, AScriptedGameOfThreeHundredTurnsEndsOnTheStoredBoard) {
    Engine::LogCapture quiet;
    const Played played = PlayScriptedGame(20240607, 300);
    EXPECT_EQ(played.BoardHash, 0x11a3c71f663ce6c3ULL) << "board " << played.Board;
    EXPECT_EQ(played.RecordsHash, 0x8868e75c4c61fbeeULL);
    EXPECT_EQ(played.Reports, 1512);
    EXPECT_EQ(played.Steps, 153012);
}
