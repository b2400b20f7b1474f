/*
 * Runs the board's turns from a queue of updates: settles, row removals and timed spawns are
 * appended, and a call that finds the queue empty drains it before returning. Each update is first
 * settled by merges and falls, then loses its bottom rows if it asks for that. A spawn request
 * ends either in a lost game or in a follow-up update that carries the push-up and the new lines.
 * Score and highest value arrive from the side, through the field's merge event. An update stays
 * queued while it is worked on, which is what holds back nested processing and the picking up of
 * pieces.
 */
#include "game/gameplay/GamePlayManager.h"

#include "common/inventory/IInventory.h"
#include "engine/core/IMessagePublisher.h"
#include "engine/core/Log.h"
#include "game/configs/IGamePlayConfig.h"
#include "game/configs/LevelsConfig.h"
#include "game/configs/LinesConfig.h"
#include "game/configs/TutorialFieldConfig.h"
#include "game/messages/PlayMessages.h"
#include "game/model/AutoMergeUpDown.h"
#include "game/model/BottomBlockGenerator.h"
#include "game/model/GravityBlockMover.h"
#include "game/model/IGameField.h"
#include "game/model/ReplayBlockGenerator.h"
#include "game/model/TutorialBlockGenerator.h"
#include "game/model/TutorialBlockMover.h"
#include "game/model/UpBlockMover.h"
#include "game/profile/ITutorialManager.h"
#include "game/profile/IUserProfile.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace Tessera::GamePlay {

using Model::Field::CellData;
using Model::Field::CellList;

GamePlayManager::GamePlayManager(RecordedLinesSource recordedLines, const IGameMode& mode, const Configs::IGamePlayConfig& gamePlayConfig,
                                 Storages::PreferencesStorage* preferencesStorage, const Tutorial::ITutorialManager& tutorialManager,
                                 Model::Field::IGameField& gameField, Engine::IMessagePublisher& messageBroker,
                                 Profile::IUserProfile& userProfile, Engine::IRandom& random, const Engine::Resources& resources)
    : GamePlayManager(std::move(recordedLines), mode, gamePlayConfig, preferencesStorage, tutorialManager, gameField, messageBroker,
                      userProfile, random, GamePlayTables::Load(resources)) {}

GamePlayManager::GamePlayManager(RecordedLinesSource recordedLines, const IGameMode& mode, const Configs::IGamePlayConfig& gamePlayConfig,
                                 Storages::PreferencesStorage* preferencesStorage, const Tutorial::ITutorialManager& tutorialManager,
                                 Model::Field::IGameField& gameField, Engine::IMessagePublisher& messageBroker,
                                 Profile::IUserProfile& userProfile, Engine::IRandom& random, GamePlayTables tables,
                                 GeneratorFactory generatorFactory)
    : _gamePlayConfig(gamePlayConfig),
      _messageBroker(messageBroker),
      _preferencesStorage(preferencesStorage),
      _userProfile(userProfile),
      _recordedLines(std::move(recordedLines)),
      _tutorialManager(tutorialManager),
      _tables(std::move(tables)),
      _gameField(gameField),
      _mode(mode),
      _random(random),
      _generatorFactory(std::move(generatorFactory)) {
    // Checked here because MakeGenerator and the table getters dereference these pointers without
    // a test of their own.
    if (!_tables.Lines || !_tables.Levels || !_tables.TutorialField) {
        throw std::invalid_argument("GamePlayManager needs the line table, the level table and the tutorial board");
    }
    _autoMerge.push_back(std::make_unique<Model::Field::AutoMergeUpDown>());
    const std::int32_t storedMax = _userProfile.Inventory().Inventory().GetConsumableCount(_gamePlayConfig.MaxValueConsumable()->Uid());
    // A stored count of 0 is read as no highest value saved yet, so play begins at the configured
    // minimum; any other count is taken as it stands.
    _maxValue = storedMax == 0 ? _gamePlayConfig.MinNumberValue() : storedMax;
    // The handler captures this, so the subscription has to end no later than the manager does;
    // the destructor sees to it through Dispose.
    _mergedSubscription =
        _gameField.Field().Merged().Subscribe([this](int fromIndex, int toIndex, int value) { OnMerged(fromIndex, toIndex, value); });
    _gravityMover = std::make_unique<Model::Field::GravityBlockMover>(_gameField, _gamePlayConfig);
    UpdateBlockGenerator();
}

GamePlayManager::~GamePlayManager() {
    Dispose();
}

// Cuts only the link to merges. Updates can still be queued and processed afterwards, but they no
// longer change the score or the highest value.
void GamePlayManager::Dispose() {
    _mergedSubscription.Dispose();
}

std::unique_ptr<Model::Field::IBlockGenerator> GamePlayManager::MakeGenerator(GeneratorKind kind) {
    if (_generatorFactory) {
        // A null answer falls through to the built-in choice, so a factory can replace one kind
        // and leave the others alone.
        if (auto generator = _generatorFactory(kind)) {
            return generator;
        }
    }
    switch (kind) {
    case GeneratorKind::Replay:
        return std::make_unique<Model::Field::ReplayBlockGenerator>(_gameField, _gamePlayConfig, _messageBroker, _recordedLines);
    case GeneratorKind::Tutorial:
        return std::make_unique<Model::Field::TutorialBlockGenerator>(_gameField, _gamePlayConfig, _messageBroker, *_tables.TutorialField);
    case GeneratorKind::Bottom:
        break;
    }
    return std::make_unique<Model::Field::BottomBlockGenerator>(_gameField, _gamePlayConfig, _messageBroker, *_tables.Lines, _random);
}

// Recorded lines take precedence over an active tutorial. Generator and push-up mover are replaced
// together because MoveUpAndSpawn uses one right after the other.
void GamePlayManager::UpdateBlockGenerator() {
    if (_recordedLines) {
        _generator = MakeGenerator(GeneratorKind::Replay);
        _blockUpMover = std::make_unique<Model::Field::UpBlockMover>(_gameField, _gamePlayConfig);
    } else if (_tutorialManager.IsActiveTutorial()) {
        _generator = MakeGenerator(GeneratorKind::Tutorial);
        _blockUpMover = std::make_unique<Model::Field::TutorialBlockMover>();
    } else {
        _generator = MakeGenerator(GeneratorKind::Bottom);
        _blockUpMover = std::make_unique<Model::Field::UpBlockMover>(_gameField, _gamePlayConfig);
    }
}

void GamePlayManager::NewGame() {
    // A new game starts from the configured floor, whatever the highest value reached.
    const auto lines = _generator->Generate(_gamePlayConfig.MinNumberValue(), _gamePlayConfig.NumberLinesStartGame());
    UpdateData update;
    _gameField.Spawn(update.MovingData, lines);
    // Passing through the queue settles the starting lines and reports them in the same update as
    // their spawn records.
    UpdateGamePlay(std::move(update));
}

void GamePlayManager::Restart() {
    // The flag must be cleared before NewGame: UpdateGamePlay drops updates while the game is
    // lost, so the starting lines would stand on the board without being settled or reported.
    _isGameOver = false;
    _gameField.Field().CleanField();
    NewGame();
}

// The queue still holds the update being worked on, so a handler called in the middle of one gets
// false. In a FieldChanged handler that update has already left, and the answer can be true.
bool GamePlayManager::CanCapture(int cellIndex) const {
    if (_tutorialManager.IsActiveTutorial() && !_tutorialManager.CanCapture(cellIndex)) {
        return false;
    }
    if (!_updateDatas.empty()) {
        return false;
    }
    return !_isGameOver;
}

// Called with an empty queue, it returns after everything queued has been processed. Called during
// an update, it makes the size 2 or more and returns at once, so that caller can't count on the
// board having settled yet.
void GamePlayManager::UpdateGamePlay(UpdateData updateData) {
    if (_isGameOver) {
        return;
    }
    _updateDatas.push_back(std::make_shared<UpdateData>(std::move(updateData)));
    // One processing loop per non-empty queue: a call made while an update is
    // being processed only appends.
    if (_updateDatas.size() == 1) {
        ProcessQueue();
    }
}

// Can run nested: a FieldChanged handler that queues into an empty queue starts an inner loop,
// which drains the queue before the outer Raise returns. The outer loop then finds nothing left
// and stops.
void GamePlayManager::ProcessQueue() {
    while (!_updateDatas.empty() && !_isGameOver) {
        const auto update = _updateDatas.front();
        _processing = update.get();
        // Settling comes before the loss check, so a piece in the top row that can still fall or
        // merge away does not end the game.
        CheckFallAndAutoMerge(update->MovingData, *_gravityMover, _autoMerge, _gameField, _gamePlayConfig);
        if (update->RemoveLines > 0) {
            ProcessRemoveLines(*update);
        }
        // The loss is checked before the push-up, as a piece in row 0 has no row above to move
        // into. The follow-up is not a spawn request and gets no such check, so a piece it lifts
        // into row 0 can lose the game only at a later spawn.
        if (update->IsSpawn) {
            _isGameOver = CheckGameOver();
            // The flag is set before the handlers run and the queue is emptied after them, so an
            // update queued by a GameOver handler does not survive.
            if (_isGameOver) {
                _gameOver.Raise();
                _updateDatas.clear();
                _processing = nullptr;
                return;
            }
            auto followUp = std::make_shared<UpdateData>();
            followUp->CheckGameOver = true;
            MoveUpAndSpawn(followUp->MovingData);
            _updateDatas.push_back(std::move(followUp));
        }
        // A handler may have emptied the queue meanwhile; the update is removed
        // wherever it still is (nearly always still in front).
        if (!_updateDatas.empty() && _updateDatas.front() == update) {
            _updateDatas.pop_front();
        } else if (const auto it = std::find(_updateDatas.begin(), _updateDatas.end(), update); it != _updateDatas.end()) {
            _updateDatas.erase(it);
        }
        _processing = nullptr;
        // Reported after leaving the queue, so that a handler queuing an
        // update into an empty queue has it processed at once.
        if (!update->IsSpawn) {
            _fieldChanged.Raise(*update);
        }
    }
}

// On a settled board the first pass finds no merge and no fall and returns. If blocks fall without
// merging, pass 1 runs the mergers before and after the fall; pass 2 skips them, sees that nothing
// can move and returns false.
bool GamePlayManager::CheckFallAndAutoMerge(MovingData& data, Model::Field::IBlockMover& gravityMover,
                                            const std::vector<std::unique_ptr<Model::Field::IAutoMerge>>& autoMerge,
                                            Model::Field::IGameField& gameField, const Configs::IGamePlayConfig& config) {
    bool merges = false;
    // Mergers only look at the board: after a run that found nothing, the next
    // run finds nothing either until something has fallen, so it is skipped.
    bool isKnownWithoutPairs = false;
    const auto runMergers = [&]() {
        bool merged = false;
        for (const auto& merger : autoMerge) {
            // Process stands left of the || so that each merger runs even when an earlier one has
            // already merged something.
            merged = merger->Process(data, gameField, config) || merged;
        }
        merges = merges || merged;
        isKnownWithoutPairs = !merged;
        return merged;
    };
    for (int pass = 1;; ++pass) {
        const bool mergedFirst = isKnownWithoutPairs ? false : runMergers();
        const bool fell = gravityMover.CanMove();
        if (fell) {
            gravityMover.Move(data);
        }
        // Another pass is due when something fell, or merged after the fall.
        const bool mergedAfter = (fell || mergedFirst) && runMergers();
        if (!fell && !mergedAfter) {
            return merges;
        }
        if (pass == MaxSettlePasses) {
            Engine::Log::Error("Infinity loop!");
            return merges;
        }
    }
}

void GamePlayManager::ProcessRemoveLines(UpdateData& updateData) {
    Model::Field::IField& field = _gameField.Field();
    const auto& grid = field.Config();
    const int rows = grid.CountRows();
    const int columns = grid.CountColumns();
    CellList removed;
    // Row 0 is the top, so the bottom rows have the highest y. With 8 rows and RemoveLines 3 this
    // clears rows 5, 6 and 7; with RemoveLines 10 the start is held at 0 and the whole board goes.
    for (int y = std::max(0, rows - updateData.RemoveLines); y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            if (auto piece = _gameField.DeleteCellAtom(grid.GetIndex(x, y))) {
                removed.push_back(std::move(piece));
            }
        }
    }
    if (removed.empty()) {
        return;
    }
    // Whole rows go, so a block normally goes whole. A piece left on the grid
    // must not stay linked to one that went: the block it seems to belong to
    // could never fall.
    for (const auto& piece : removed) {
        for (int side = 0; side < CellData::CountLinkedCells; ++side) {
            const auto neighbour = piece->GetLinkedCell(side);
            // A neighbour that no longer stands at its own index was removed too. Links between
            // removed pieces are left as they are, and only pieces still on the grid are edited.
            if (!neighbour || field.GetCell(neighbour->Index()) != neighbour) {
                continue;
            }
            // This is a copy of the links, so the change takes effect only when SetLinkedCells
            // writes it back.
            auto links = neighbour->GetLinkedCells();
            for (auto& link : links) {
                if (link == piece) {
                    link.reset();
                }
            }
            neighbour->SetLinkedCells(links);
        }
    }
    updateData.MovingData.Add(DeleteData(std::move(removed)));
}

void GamePlayManager::RemoveBottomLines(int count, bool isAll) {
    UpdateData removal;
    removal.RemoveLines = count;
    UpdateGamePlay(std::move(removal));
    // Rows are taken out after their own update has settled, so what stood above them hangs until
    // this second update lets it fall. After a loss ContinueGame has to come first, or both
    // updates are dropped.
    UpdateGamePlay(UpdateData{});
    if (isAll) {
        // The update being processed, if any, is not waiting: it finishes and
        // is reported; everything behind it is dropped.
        std::erase_if(_updateDatas, [this](const std::shared_ptr<UpdateData>& update) { return update.get() != _processing; });
    }
}

bool GamePlayManager::CheckGameOver() const {
    const Model::Field::IField& field = _gameField.Field();
    const auto& grid = field.Config();
    for (int x = 0; x < grid.CountColumns(); ++x) {
        const CellData* piece = field.GetField()[static_cast<std::size_t>(grid.GetIndex(x, 0))].get();
        if (piece != nullptr && !piece->IsCaptured()) {
            Engine::Log::Info(fmt::format("game over {0} {1}", x, 0));
            return true;
        }
    }
    return false;
}

// Works on the board directly, outside the queue: a caller gets the records in data and has to see
// to settling and reporting, as ProcessQueue does with its follow-up update.
void GamePlayManager::MoveUpAndSpawn(MovingData& data) {
    // Raised before the mover and generator are used, so a handler that calls UpdateBlockGenerator
    // changes the pair for this very spawn.
    _spawning.Raise();
    // The push-up goes first to make room for the new lines, and its records precede theirs in
    // data.
    _blockUpMover->Move(data);
    const auto lines = _generator->Generate(_maxValue, _gamePlayConfig.NumberLinesSpawn());
    _gameField.Spawn(data, lines);
}

// A tick skipped here leaves nothing in the queue, so it is not made up for once the timer runs
// again.
void GamePlayManager::UpdateFieldByTime() {
    if (_recordedLines || _isFrozeTimer) {
        return;
    }
    UpdateData spawn;
    spawn.IsSpawn = true;
    UpdateGamePlay(std::move(spawn));
}

void GamePlayManager::UpdateGravity() {
    UpdateGamePlay(UpdateData{});
}

bool GamePlayManager::IsEqualValues(int index, int cellIndex) const {
    return _gameField.Field().IsEqualValues(index, cellIndex);
}

bool GamePlayManager::ExistMoves() const {
    return _gameField.IsExistCellsWithEqualValue();
}

void GamePlayManager::OnMerged(int /*fromIndex*/, int /*toIndex*/, int value) {
    if (_tutorialManager.IsActiveTutorial()) {
        return;
    }
    auto& inventory = _userProfile.Inventory().Inventory();
    if (value > _maxValue) {
        // Set before the inventory is told, because handlers of its messages may call back and
        // read MaxValue.
        _maxValue = value;
        inventory.UpdateConsumables({{_gamePlayConfig.MaxValueConsumable()->Uid(), value}});
    }
    // Tested apart from the new-highest check, so the message goes out each time a merge gives
    // this value, not just the first time.
    if (value == _gamePlayConfig.Value20()) {
        _messageBroker.Publish<Messages::Merge20Message>();
    }
    const std::string& scoreUid = _gamePlayConfig.ScoreConsumable()->Uid();
    // The count is read after the calls above, so a change made by their handlers is included. The
    // sum is taken in 64 bits: 2147483640 + 16 gives 2147483656, which is then stored as
    // 2147483647.
    const std::int64_t score = static_cast<std::int64_t>(inventory.GetConsumableCount(scoreUid)) + value;
    // A score is a 32-bit count; it stops at the top rather than wrap to a negative.
    const auto stored = static_cast<std::int32_t>(std::min<std::int64_t>(score, std::numeric_limits<std::int32_t>::max()));
    inventory.UpdateConsumables({{scoreUid, stored}});
}

}  // namespace Tessera::GamePlay
