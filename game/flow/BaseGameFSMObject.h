#pragma once

#include "engine/core/CompositeSubscription.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Handle.h"
#include "game/flow/BaseFiniteStateMachineObject.h"
#include "game/flow/DragRecords.h"
#include "game/flow/PlaySessionServices.h"
#include "game/flow/StartGameModel.h"
#include "game/gameplay/PauseReason.h"
#include "game/gameplay/PlayRequest.h"
#include "game/gameplay/StatisticsCounter.h"
#include "game/model/CellData.h"
#include "game/model/ReplayBlockGenerator.h"
#include "game/replay/SessionRecorder.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Common {
class BaseConsumableItemConfig;
class IResourcesManager;
}  // namespace Common
namespace Tessera::Configs {
class IGamePlayConfig;
class OfferConfig;
}  // namespace Tessera::Configs
namespace Engine {
class GameObject;
}
namespace Tessera::Coach {
class Hint;
}
namespace Tessera::GamePlay {
class IGamePlayManager;
class PlaySession;
}  // namespace Tessera::GamePlay
namespace Messages {
class UpdateConsumablesMessage;
}
namespace Tessera::Messages {
class AddBoosterMessage;
class AdsSkipMessage;
class ApplicationPauseMessage;
class GameOverMessage;
class PauseMessage;
class PlayerClickCloseMessage;
class UseBoosterMessage;
}  // namespace Tessera::Messages
namespace Tessera::Model::Field {
class Field;
class FieldConfig;
class GameField;
}  // namespace Tessera::Model::Field
namespace Tessera::Profile {
class IUserProfile;
}
namespace Tessera::Replay {
class IReplayManager;
}
namespace Tessera::Storages {
class PreferencesStorage;
}
namespace Tessera::View {
class IGameView;
}

namespace FSM {

// One visit to the play screen. It builds the board, its rules and its view,
// opens the game window, starts a new game or loads the saved one, and then
// shows play: it steps the game in progress (the session) with game time,
// hands every action (the view's drags, boosters, answers, restarts) to the
// session through one path that records it, and turns the session's
// requests into windows, videos and analytics. The modes override the virtual steps.
class BaseGameFSMObject : public BaseFiniteStateMachineObject {
public:
    static constexpr double PauseWindowDelay = 2.0;
    static constexpr double RateUsPauseDelay = 1.0;

    // Everything given outlives the state. A model that is not a
    // StartGameModel, or a config the rules cannot do without, leaves an
    // inert state that only logs why.
    BaseGameFSMObject(Tessera::Replay::IReplayManager& replayManager, Common::IResourcesManager& resourcesManager, IFSM& fsm,
                      Engine::MessageBus& messageBroker, Tessera::Profile::IUserProfile& profile,
                      Tessera::Storages::PreferencesStorage& preferencesStorage, std::shared_ptr<IBaseModel> model,
                      const PlaySessionServices& services);
    ~BaseGameFSMObject() override;

    void Dispose() override;

    bool IsPlayable() const { return _gameView != nullptr; }
    const StartGameModel* Model() const { return _model.get(); }
    Tessera::GamePlay::IGamePlayManager* GamePlayManager() const { return _gamePlayManager; }
    // The game in progress; null in an inert state.
    Tessera::GamePlay::PlaySession* Session() const { return _session.get(); }
    Tessera::View::IGameView* GameView() const { return _gameView.get(); }
    const Tessera::Configs::IGamePlayConfig* GamePlayConfig() const { return _gamePlayConfig.get(); }
    Tessera::Profile::IUserProfile& Profile() const { return _profile; }
    int NumContinue() const;
    // This game was started at the relaxed pace.
    bool IsRelaxedPace() const { return _isRelaxedPace; }
    // A recording played back: not the player's game, nothing of it counts or is kept.
    bool IsPlayback() const { return _isPlayback; }
    // The board overflowed and no answer has continued or restarted it yet.
    bool IsLost() const;
    // The seed this session's lines come from.
    std::uint64_t Seed() const { return _seed; }

protected:
    void OnCleanUp() override;

    // What the session asks of the screen; the modes add theirs.
    virtual void OnRequest(const Tessera::GamePlay::PlayRequest& request);
    virtual void OnConsumable(const ::Messages::UpdateConsumablesMessage& message);

    // Adds the play time since the last accounting to the seconds-played
    // counter; the part of a second not yet counted waits for the next time.
    void UpdateTimeInGame();
    // Whole seconds since the current level started.
    int LevelSeconds() const;
    // Counts a start of the current level and announces it.
    void StartLevelNotice();
    // The count of a consumable of the configuration.
    std::int32_t Count(const std::string& uid) const;
    const std::string& ScoreUid() const;
    const std::string& LevelUid() const;
    void SwitchToMainMenu();
    // Hands the action to the session through the recorder, which keeps it when recording.
    bool Act(const Tessera::GamePlay::PlayAction& action);
    // The board overflowed: the panel that offers a video to continue.
    virtual void OfferContinue();
    // A line the HUD shows under the score: a text id and its values; none for an empty id.
    virtual std::pair<std::string, std::vector<std::string>> HudNote() const { return {}; }
    // The seed-and-actions recording of this game so far; none when it is not recorded.
    std::optional<Tessera::Replay::ActionRecording> SessionRecording() const;

    Engine::MessageBus& _messageBroker;
    Tessera::Profile::IUserProfile& _profile;
    Tessera::Replay::IReplayManager& _replayManager;
    Tessera::Storages::PreferencesStorage& _preferencesStorage;
    PlaySessionServices _services;
    std::shared_ptr<StartGameModel> _model;
    std::shared_ptr<const Tessera::Configs::IGamePlayConfig> _gamePlayConfig;
    std::unique_ptr<Tessera::Model::Field::FieldConfig> _fieldConfig;
    std::unique_ptr<Tessera::GamePlay::PlaySession> _session;
    // The session's board and manager.
    std::shared_ptr<Tessera::Model::Field::GameField> _gameField;
    Tessera::GamePlay::IGamePlayManager* _gamePlayManager = nullptr;
    std::unique_ptr<Tessera::View::IGameView> _gameView;
    Engine::CompositeSubscription _compositeDisposable;
    // Callbacks that may run after the state ended (advertising) check it.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

private:
    void Build(Common::IResourcesManager& resourcesManager);
    double Now() const;
    void OnViewInitialized();
    // The merges, the lines, the top row, the level and the end, told to a screen reader.
    void ListenForAnnouncements();
    // Recording: the lines that entered the board become a spawn record.
    void OnSpawned(const Tessera::Model::Field::CellLines& lines);
    // Playback: a recorded spawn (or the game's start) with these lines.
    void OnRecordedSpawn(const Tessera::Model::Field::CellLines& lines);
    void SpawnRecordedLines();
    void OnBoardChanged();
    // The board follows the reduced-motion setting, also when it changes during the game.
    void ApplyMotion();
    void OnGameOver();
    // The coach's drag for the board as it stands; the game counts as assisted from then on.
    void OnHint();
    // Asks for the pause window; its opening stops the game.
    void OnPause(const Tessera::Messages::PauseMessage& message);
    // Away from the window the game stands, and the pause window waits for the player's return.
    void OnApplicationPause(const Tessera::Messages::ApplicationPauseMessage& message);
    void Hold(Tessera::GamePlay::PauseReason reason);
    void Release(Tessera::GamePlay::PauseReason reason);
    void OnGameOverMessage(const Tessera::Messages::GameOverMessage& message);
    void OnPlayerClickClose(const Tessera::Messages::PlayerClickCloseMessage& message);
    void OnTutorialCompleted();
    void OnContinueGameRecord();
    void ContinueGame();
    void ApplyBestScore();
    void OnUseBooster(const Tessera::Messages::UseBoosterMessage& message);
    // No booster of that uid left: a video earns one (a replay gets it free), which is then used.
    void GetBoosterThenUse(const std::string& uid);
    void OnAddBooster(const Tessera::Messages::AddBoosterMessage& message);
    void OnFreezeChanged(bool isFrozen);
    void OnAdsSkipMessage(const Tessera::Messages::AdsSkipMessage& message);
    // Hands the board to the saver, or takes it back and deletes the mode's saved game.
    void KeepBoard(bool isKept);
    // The endless mode's score bands; none for the stage.
    std::shared_ptr<const Tessera::Configs::OfferConfig> OfferTable() const;

    // Starts the seed-and-actions recording of the game just set up (on the
    // loaded board when isLoaded), when the recorder runs.
    void StartSessionRecord(bool isLoaded);
    // Hands the recording of this game so far to the recorder.
    void PublishSessionRecord();

    // Steps the session every fixed step of game time.
    Engine::Handle<Engine::GameObject> _clock;
    // Game time and every action reach the session through it, recorded or
    // not, so a game played and its recording see the same steps.
    std::optional<Tessera::Replay::SessionRecorder> _recorder;
    // The player's own games only: none for a playback or the tutorial shown again.
    std::optional<Tessera::GamePlay::StatisticsCounter> _statistics;
    // This game is being recorded as seed and actions.
    bool _isSessionRecorded = false;
    // This game is a recording of the older kind played back: its lines, its
    // profile and its drags come from the recording, and it is no game of
    // the player's (no best score, no save, no video for a booster).
    bool _isPlayback = false;
    // The drags as the older recordings keep them; the view's actions go through it.
    std::optional<DragRecords> _dragRecords;
    // The rate-us question stops the game a second after it opened, if it is still open then.
    bool _isRateUsOpen = false;
    Engine::Subscription _tutorialCompleted;
    Engine::CompositeSubscription _viewEvents;
    // Where the keys' cursor is, for the board a screen reader walks; -1 before the keys are used.
    int _keyCursor = -1;
    std::shared_ptr<Tessera::Model::Field::ReplayBlockGenerator::RecordedLines> _recordedLines =
        std::make_shared<Tessera::Model::Field::ReplayBlockGenerator::RecordedLines>();
    // The board is laid out; before that, recorded lines wait.
    bool _isViewReady = false;
    // A played-back new game starts with the recording's first lines.
    bool _isStartAwaitingLines = false;
    std::uint64_t _seed = 0;
    // The tutorial shown again from the menu: its board is never kept and its end leads back there.
    bool _isTutorialReplay = false;
    // Lines rise more slowly; the game sets no best score and says so in its analytics.
    bool _isRelaxedPace = false;
    // Made at the first hint of the visit.
    std::unique_ptr<Tessera::Coach::Hint> _hint;
    // Game seconds: the start of the play time not yet counted, and the start of the level.
    double _timeStamp = 0.0;
    double _levelStartTime = 0.0;
    bool _isDisposed = false;
};

}  // namespace FSM
