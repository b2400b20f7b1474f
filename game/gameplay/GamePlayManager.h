#pragma once

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "game/gameplay/GamePlayTables.h"
#include "game/gameplay/IGamePlayManager.h"
#include "game/model/ReplayBlockGenerator.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class IMessagePublisher;
class IRandom;
class Resources;
}  // namespace Engine

namespace Tessera::Configs {
class TutorialFieldConfig;
}
namespace Tessera::Model::Field {
class IAutoMerge;
class IBlockGenerator;
class IBlockMover;
}  // namespace Tessera::Model::Field
namespace Tessera::Profile {
class IUserProfile;
}
namespace Tessera::Storages {
class PreferencesStorage;
}
namespace Tessera::Tutorial {
class ITutorialManager;
}

namespace Tessera::GamePlay {

class GamePlayManager final : public IGamePlayManager {
public:
    // The settle passes one update may take before the board is given up as unsettleable.
    static constexpr int MaxSettlePasses = 500;

    // Where new lines come from, by situation.
    enum class GeneratorKind {
        Bottom,    // normal play: random lines from the line table
        Tutorial,  // the tutorial's fixed board
        Replay,    // a recording plays back: its own lines, in order
    };
    // Makes the generator for a situation, or none to leave that situation
    // to the game's own (a replay's own generator has no lines to give).
    using GeneratorFactory = std::function<std::unique_ptr<Model::Field::IBlockGenerator>(GeneratorKind)>;

    // The lines of an older recording played back, fed in as its spawns
    // come; null for a game of the player's.
    using RecordedLinesSource = std::shared_ptr<Model::Field::ReplayBlockGenerator::RecordedLines>;

    // Everything given must outlive the manager. The preferences storage is
    // kept for the session's sake and may be null. Lines come from the random
    // generator and from nowhere else, so a seeded game replays exactly;
    // with recorded lines they come from those only, and never by time.
    GamePlayManager(RecordedLinesSource recordedLines, const IGameMode& mode, const Configs::IGamePlayConfig& gamePlayConfig,
                    Storages::PreferencesStorage* preferencesStorage, const Tutorial::ITutorialManager& tutorialManager,
                    Model::Field::IGameField& gameField, Engine::IMessagePublisher& messageBroker, Profile::IUserProfile& userProfile,
                    Engine::IRandom& random, const Engine::Resources& resources);
    GamePlayManager(RecordedLinesSource recordedLines, const IGameMode& mode, const Configs::IGamePlayConfig& gamePlayConfig,
                    Storages::PreferencesStorage* preferencesStorage, const Tutorial::ITutorialManager& tutorialManager,
                    Model::Field::IGameField& gameField, Engine::IMessagePublisher& messageBroker, Profile::IUserProfile& userProfile,
                    Engine::IRandom& random, GamePlayTables tables, GeneratorFactory generatorFactory = {});
    ~GamePlayManager() override;
    GamePlayManager(const GamePlayManager&) = delete;
    GamePlayManager& operator=(const GamePlayManager&) = delete;

    bool IsFrozeTimer() const override { return _isFrozeTimer; }
    const Configs::IGamePlayConfig& GamePlayConfig() const override { return _gamePlayConfig; }
    std::int32_t MaxValue() const override { return _maxValue; }
    const IGameMode& Mode() const override { return _mode; }
    Model::Field::IGameField& GameField() override { return _gameField; }
    const Configs::LinesConfig& LinesConfig() const override { return *_tables.Lines; }
    const Configs::LevelsConfig& LevelsConfig() const override { return *_tables.Levels; }

    Engine::Event<>& GameOver() override { return _gameOver; }
    Engine::Event<>& Spawning() override { return _spawning; }
    FieldChangedEvent& FieldChanged() override { return _fieldChanged; }

    void NewGame() override;
    bool CanCapture(int cellIndex) const override;
    void UpdateGamePlay(UpdateData updateData) override;
    void UpdateFieldByTime() override;
    bool IsEqualValues(int index, int cellIndex) const override;
    void UpdateBlockGenerator() override;
    void Restart() override;
    void RemoveBottomLines(int count, bool isAll) override;
    void FrozeTimer(bool isFroze) override { _isFrozeTimer = isFroze; }
    void ContinueGame() override { _isGameOver = false; }
    bool IsSettled() const override { return _updateDatas.empty(); }
    bool ExistMoves() const override;
    void MoveUpAndSpawn(MovingData& data) override;
    void UpdateGravity() override;
    void LevelUp() override {}
    void Dispose() override;

    // Settles the board: automatic merges and falls, pass after pass, while
    // something fell or merged; one pass is merge, fall, merge again. After
    // MaxSettlePasses passes that still changed the board it logs "Infinity
    // loop!" and leaves the board as it is. True when anything merged.
    static bool CheckFallAndAutoMerge(MovingData& data, Model::Field::IBlockMover& gravityMover,
                                      const std::vector<std::unique_ptr<Model::Field::IAutoMerge>>& autoMerge,
                                      Model::Field::IGameField& gameField, const Configs::IGamePlayConfig& config);

private:
    void ProcessQueue();
    void ProcessRemoveLines(UpdateData& updateData);
    // Is a piece the player is not holding standing in the top row?
    bool CheckGameOver() const;
    void OnMerged(int fromIndex, int toIndex, int value);
    std::unique_ptr<Model::Field::IBlockGenerator> MakeGenerator(GeneratorKind kind);

    std::vector<std::unique_ptr<Model::Field::IAutoMerge>> _autoMerge;
    const Configs::IGamePlayConfig& _gamePlayConfig;
    std::unique_ptr<Model::Field::IBlockMover> _gravityMover;
    Engine::IMessagePublisher& _messageBroker;
    Storages::PreferencesStorage* _preferencesStorage;
    Profile::IUserProfile& _userProfile;
    RecordedLinesSource _recordedLines;
    std::unique_ptr<Model::Field::IBlockMover> _blockUpMover;
    Engine::Event<> _spawning;
    std::unique_ptr<Model::Field::IBlockGenerator> _generator;
    bool _isGameOver = false;
    // Index 0 is being processed. Shared so that an update stays alive while
    // it is processed even if a handler empties the queue meanwhile.
    std::deque<std::shared_ptr<UpdateData>> _updateDatas;
    // The update the processing loop is working on, if any.
    const UpdateData* _processing = nullptr;
    FieldChangedEvent _fieldChanged;
    bool _isFrozeTimer = false;
    const Tutorial::ITutorialManager& _tutorialManager;
    std::int32_t _maxValue = 0;
    GamePlayTables _tables;
    Engine::Event<> _gameOver;
    Model::Field::IGameField& _gameField;
    const IGameMode& _mode;
    Engine::IRandom& _random;
    GeneratorFactory _generatorFactory;
    Engine::Subscription _mergedSubscription;
};

}  // namespace Tessera::GamePlay
