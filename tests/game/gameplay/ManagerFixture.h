/*
 * Sets a real GamePlayManager on a small board, with its lines, tutorial answers, profile and
 * random seed under the test's control. Make wires these parts together and hooks recorders to the
 * manager's events and to the bus. When the manager asks for lines, a generator takes the next
 * entry of a shared script, turns its text into linked cells and notes the request. Results come
 * back as plain data: reports holds each field update as text, and events holds the order in which
 * different kinds of notice arrived.
 */
#pragma once

#include "common/inventory/Inventory.h"
#include "common/inventory/StarterSetConsumablesConfig.h"
#include "common/messages/UpdateConsumablesMessage.h"
#include "engine/core/MessageBus.h"
#include "engine/core/RandomGenerator.h"
#include "game/configs/LevelsConfig.h"
#include "game/configs/LinesConfig.h"
#include "game/configs/TutorialFieldConfig.h"
#include "game/gameplay/GameMode.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/messages/PlayMessages.h"
#include "game/model/Field.h"
#include "game/model/FieldConfig.h"
#include "game/model/GameField.h"
#include "game/model/IBlockGenerator.h"
#include "game/profile/ITutorialManager.h"
#include "game/profile/MemoryUserProfile.h"
#include "tests/game/gameplay/RulesTestSupport.h"
#include "tests/game/model/BoardText.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Tessera::Tests {

using TestProfile = Profile::MemoryUserProfile;

// The two answers are independent: a cell in LockedCells is refused even while IsActive is false.
// With the set empty, as it starts, every cell may be captured.
struct FakeTutorial final : Tutorial::ITutorialManager {
    bool IsActive = false;
    std::set<int> LockedCells;
    bool IsActiveTutorial() const override { return IsActive; }
    bool CanCapture(int cellIndex) const override { return LockedCells.count(cellIndex) == 0; }
};

// Hands out lines drawn in the board notation, one script entry per call;
// each entry's rows fill the bottom rows of the grid, its last row the bottom one.
class ScriptedGenerator final : public Model::Field::IBlockGenerator {
public:
    // The arguments of one Generate call. The defaulted equality lets a test compare the whole
    // list of calls with an expected vector.
    struct Call {
        int MaxValue;
        int CountLines;
        bool operator==(const Call&) const = default;
    };

    // The grid is held by reference and must outlive the generator. The script and the call list
    // are shared instead, so a test can queue rows and read calls after the generator has been
    // handed over, and several generators draw on one queue.
    ScriptedGenerator(const Model::Field::IFieldConfig& grid, std::shared_ptr<std::deque<std::vector<std::string>>> script,
                      std::shared_ptr<std::vector<Call>> calls)
        : _grid(grid), _script(std::move(script)), _calls(std::move(calls)) {}

    // A cell's character stands at position 2 * x and its link mark at 2 * x + 1, so a row for 4
    // columns needs 7 characters, as in "1 2 3 4". The row length is not checked here.
    Model::Field::CellLines Generate(int maxValue, int countLines) override {
        _calls->push_back({maxValue, countLines});
        // An unplanned request fails the test but does not stop it; returning early keeps front()
        // from being called on an empty deque, which is undefined.
        if (_script->empty()) {
            ADD_FAILURE() << "unscripted lines asked for (" << maxValue << ", " << countLines << ")";
            return {};
        }
        // Taken as a copy, because pop_front destroys the entry in the deque.
        const auto rows = _script->front();
        _script->pop_front();
        // EXPECT and not ASSERT, since an ASSERT can only return from a void function. On a
        // mismatch the entry's own row count decides what is built.
        EXPECT_EQ(static_cast<int>(rows.size()), countLines);
        Model::Field::CellLines lines;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // With 5 grid rows and an entry of 2, the first row gets y = 3 and the second y = 4,
            // the bottom one.
            const int y = _grid.CountRows() - static_cast<int>(rows.size()) + static_cast<int>(i);
            Model::Field::CellList line;
            for (int x = 0; x < _grid.CountColumns(); ++x) {
                const char cell = rows[i][static_cast<std::size_t>(2 * x)];
                line.push_back(std::make_shared<Model::Field::CellData>(_grid.GetIndex(x, y), CellValue(cell)));
            }
            // Links need a second pass, because the right-hand cell does not exist yet while the
            // left one is being made. The last column has no mark after it, so the loop ends one
            // short.
            for (int x = 0; x + 1 < _grid.CountColumns(); ++x) {
                if (rows[i][static_cast<std::size_t>(2 * x + 1)] == '=') {
                    // A link is added to both cells, with 1 on the left one and 0 on the right
                    // one. In "1=2 3 4" only x = 0 finds a mark, so the first two cells are
                    // joined.
                    line[static_cast<std::size_t>(x)]->AddLink(line[static_cast<std::size_t>(x + 1)], 1);
                    line[static_cast<std::size_t>(x + 1)]->AddLink(line[static_cast<std::size_t>(x)], 0);
                }
            }
            lines.push_back(std::move(line));
        }
        return lines;
    }

private:
    const Model::Field::IFieldConfig& _grid;
    std::shared_ptr<std::deque<std::vector<std::string>>> _script;
    std::shared_ptr<std::vector<Call>> _calls;
};

// The default line and tutorial tables, and one level worth 100 points that rewards a freeze and a line removal.
inline GamePlay::GamePlayTables TestTables() {
    auto item = [](const char* uid) {
        return std::make_shared<const Common::BaseConsumableItemConfig>(uid, Common::StorageType::Undefined, "", "");
    };
    return {
        std::make_shared<const Configs::LinesConfig>(Configs::LinesConfig::DefaultTable()),
        std::make_shared<const Configs::LevelsConfig>(std::vector<Common::ConsumableData>{{1, item("Froze")}},
                                                      std::vector<Common::ConsumableData>{{1, item("Remove3Line")}},
                                                      std::vector<Configs::LevelScoreData>{{1, 100}}),
        std::make_shared<const Configs::TutorialFieldConfig>(Configs::TutorialFieldConfig::DefaultFields()),
    };
}

// One reported update as the view would see it.
struct Report {
    bool CheckGameOver = false;
    int RemoveLines = 0;
    // One string per move record, in the form RecordText gives.
    std::vector<std::string> Records;
};

// The pieces of a turn-cycle test: a small board, the manager over it with a
// scripted generator, and recorders for its events and the bus.
class ManagerFixture : public ::testing::Test {
protected:
    // A derived fixture can pass another size here; field and gameField are built from grid
    // straight afterwards, so the size cannot be set later.
    explicit ManagerFixture(int columns = 4, int rows = 5) : grid(columns, rows) {}

    // Builds the manager; change the config, tutorial or replay before.
    GamePlay::GamePlayManager& Make(const std::function<void(Configs::GamePlayConfigData&)>& change = {}) {
        // The caller's change runs after these four defaults and so wins over them; after that the
        // config is const.
        gamePlayConfig = MakeGamePlayConfig([&](Configs::GamePlayConfigData& data) {
            data.MinNumberValue = 6;
            data.NumberLinesStartGame = 2;
            data.NumberLinesSpawn = 1;
            data.Value20 = 20;
            if (change) {
                change(data);
            }
        });
        GamePlay::GamePlayTables tables = TestTables();
        // The kind is only noted: generators of every kind take from the same script, so entries
        // are used up in the order of the requests.
        auto factory = [this](GamePlay::GamePlayManager::GeneratorKind kind) -> std::unique_ptr<Model::Field::IBlockGenerator> {
            generatorKinds.push_back(kind);
            return std::make_unique<ScriptedGenerator>(grid, script, calls);
        };
        gamePlayManager =
            std::make_unique<GamePlay::GamePlayManager>(recordedLines, GamePlay::GameMode::Endless(), *gamePlayConfig, nullptr, tutorial,
                                                        gameField, bus, profile, random, std::move(tables), factory);
        // The records become text at once, so later changes to the cells cannot alter a report.
        // Both lists grow together here: the second "FieldChanged" in events belongs to
        // reports[1].
        subscriptions.push_back(gamePlayManager->FieldChanged().Subscribe([this](const GamePlay::UpdateData& update) {
            reports.push_back({update.CheckGameOver, update.RemoveLines, RecordTexts(update.MovingData)});
            events.push_back("FieldChanged");
        }));
        subscriptions.push_back(gamePlayManager->GameOver().Subscribe([this] { events.push_back("GameOver"); }));
        subscriptions.push_back(gamePlayManager->Spawning().Subscribe([this] { events.push_back("Spawning"); }));
        subscriptions.push_back(
            bus.Receive<Messages::Merge20Message>([this](const Messages::Merge20Message&) { events.push_back("Merge20"); }));
        // A message that carries two counters adds two entries, in the message's own order.
        subscriptions.push_back(
            bus.Receive<::Messages::UpdateConsumablesMessage>([this](const ::Messages::UpdateConsumablesMessage& message) {
                for (const auto& pair : message.ConsumableData()) {
                    events.push_back(pair.Uid + "=" + std::to_string(pair.Count));
                }
            }));
        return *gamePlayManager;
    }

    // Draws straight into the field the manager works on; pieces keeps only what the latest
    // drawing returned.
    void Draw(const std::vector<std::string>& rows) { pieces = DrawBoard(field, rows); }
    std::vector<std::string> Board() const { return BoardRows(field); }
    // Queues one whole answer for Generate. A request for two lines needs one entry of two rows,
    // not two entries.
    void Lines(std::vector<std::string> rows) { script->push_back(std::move(rows)); }
    int At(int x, int y) const { return grid.GetIndex(x, y); }
    GamePlay::UpdateData Spawn() const {
        GamePlay::UpdateData update;
        update.IsSpawn = true;
        return update;
    }

    // The order of the members matters: profile needs bus, field needs grid and gameField needs
    // field. Destruction runs the other way, so the subscriptions end before the manager and the
    // bus they listen to.
    Engine::MessageBus bus;
    Model::Field::FieldConfig grid;
    Model::Field::Field field{grid};
    Model::Field::GameField gameField{field, false};
    std::shared_ptr<const Configs::GamePlayConfig> gamePlayConfig;
    TestProfile profile{bus};
    FakeTutorial tutorial;
    // Set before Make for a manager of an older recording played back.
    GamePlay::GamePlayManager::RecordedLinesSource recordedLines;
    // A fixed seed, so that each run draws the same numbers.
    Engine::RandomGenerator random{1};
    std::shared_ptr<std::deque<std::vector<std::string>>> script = std::make_shared<std::deque<std::vector<std::string>>>();
    std::shared_ptr<std::vector<ScriptedGenerator::Call>> calls = std::make_shared<std::vector<ScriptedGenerator::Call>>();
    std::vector<GamePlay::GamePlayManager::GeneratorKind> generatorKinds;
    std::unique_ptr<GamePlay::GamePlayManager> gamePlayManager;
    std::vector<Engine::Subscription> subscriptions;
    std::vector<Report> reports;
    // FieldChanged, GameOver, Spawning, Merge20 and every counter written ("Score=6"), in order.
    std::vector<std::string> events;
    Model::Field::CellList pieces;
};

}  // namespace Tessera::Tests
