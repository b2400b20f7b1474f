#include "game/flow/BaseGameFSMObject.h"

#include "common/inventory/BaseConsumableItemConfig.h"
#include "common/loop/GameLoop.h"
#include "common/timeline/ITimeline.h"
#include "engine/core/IRandom.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/coach/Hint.h"
#include "game/configs/GamePlayConfig.h"
#include "game/configs/LevelsConfig.h"
#include "game/configs/OfferConfig.h"
#include "game/flow/DragRecords.h"
#include "game/flow/MainMenuFSMObject.h"
#include "game/flow/MainMenuModel.h"
#include "game/gameplay/GameMode.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/gameplay/PlaySession.h"
#include "game/messages/Messages.h"
#include "game/model/BoardHash.h"
#include "game/model/Field.h"
#include "game/model/FieldConfig.h"
#include "game/model/GameField.h"
#include "game/model/ReplayBlockGenerator.h"
#include "game/profile/IGameSettings.h"
#include "game/profile/IReplayManager.h"
#include "game/profile/ISaveProgress.h"
#include "game/profile/IUserProfile.h"
#include "game/replay/ActionReplayFile.h"
#include "game/replay/HeadlessGame.h"
#include "game/services/IAdsManager.h"
#include "game/services/LevelEvents.h"
#include "game/services/PlayAnnouncer.h"
#include "game/tutorial/ITutorialService.h"
#include "game/ui/WindowModels.h"
#include "game/view/GameView.h"
#include "game/view/IFieldAreaView.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>

namespace FSM {

namespace Msg = Tessera::Messages;

namespace {

using namespace Tessera;

// Ticks of 100 ns since 0001-01-01, truncated to the low 32 bits: a new seed every session.
std::uint64_t ClockSeed() {
    constexpr std::int64_t TicksAtUnixEpoch = 621355968000000000LL;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const std::int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100 + TicksAtUnixEpoch;
    return static_cast<std::uint64_t>(ticks) & 0xFFFFFFFFULL;
}

}  // namespace

BaseGameFSMObject::BaseGameFSMObject(Replay::IReplayManager& replayManager, Common::IResourcesManager& resourcesManager, IFSM& fsm,
                                     Engine::MessageBus& messageBroker, Profile::IUserProfile& profile,
                                     Storages::PreferencesStorage& preferencesStorage, std::shared_ptr<IBaseModel> model,
                                     const PlaySessionServices& services)
    : BaseFiniteStateMachineObject(fsm),
      _messageBroker(messageBroker),
      _profile(profile),
      _replayManager(replayManager),
      _preferencesStorage(preferencesStorage),
      _services(services),
      _model(std::dynamic_pointer_cast<StartGameModel>(model)) {
    // 1. A recording keeps the seed; a playback brings the recorded one.
    _isPlayback = _replayManager.IsPlaying();
    _seed = _replayManager.SessionSeed(_services.FixedSeed ? *_services.FixedSeed : ClockSeed());
    _services.Random.Seed(_seed);
    Engine::Log::Info("SEED = " + std::to_string(_seed));

    // 2.
    if (!_model) {
        Engine::Log::Error("A play state was started without a game to play");
        return;
    }
    _tutorialCompleted = _model->TutorialManager().Completed().Subscribe([this] { OnTutorialCompleted(); });

    // 3.
    _fieldConfig = std::make_unique<Model::Field::FieldConfig>(Model::Field::FieldConfig::Load(_services.Assets));

    // 4.
    using namespace Tessera::Messages;
    auto& bus = _messageBroker;
    _compositeDisposable += bus.Receive<SystemSettingsClickMessage>([](const SystemSettingsClickMessage&) {});
    _compositeDisposable +=
        bus.Receive<PlayerClickCloseMessage>([this](const PlayerClickCloseMessage& message) { OnPlayerClickClose(message); });
    _compositeDisposable +=
        bus.Receive<UpdateConsumablesMessage>([this](const UpdateConsumablesMessage& message) { OnConsumable(message); });
    _compositeDisposable += bus.Receive<PauseMessage>([this](const PauseMessage& message) { OnPause(message); });
    _compositeDisposable += bus.Receive<HintMessage>([this](const HintMessage&) { OnHint(); });
    _compositeDisposable +=
        bus.Receive<ApplicationPauseMessage>([this](const ApplicationPauseMessage& message) { OnApplicationPause(message); });
    _compositeDisposable += bus.Receive<FullScreenAdMessage>([this](const FullScreenAdMessage& message) {
        if (message.IsShown()) {
            Hold(GamePlay::PauseReason::FullScreenAd);
        } else {
            Release(GamePlay::PauseReason::FullScreenAd);
        }
    });
    _compositeDisposable += bus.Receive<GameOverMessage>([this](const GameOverMessage& message) { OnGameOverMessage(message); });
    _compositeDisposable += bus.Receive<AdsSkipMessage>([this](const AdsSkipMessage& message) { OnAdsSkipMessage(message); });
    _compositeDisposable += bus.Receive<UseBoosterMessage>([this](const UseBoosterMessage& message) { OnUseBooster(message); });
    _compositeDisposable += bus.Receive<AddBoosterMessage>([this](const AddBoosterMessage& message) { OnAddBooster(message); });
    _compositeDisposable += bus.Receive<SpawnRecord>([this](const SpawnRecord& record) {
        if (_isPlayback) {
            OnRecordedSpawn(record.Lines());
        }
    });
    _compositeDisposable += bus.Receive<UserProfileRecord>([this](const UserProfileRecord& record) {
        if (_isPlayback) {
            _profile.Update(record.Data());
        }
    });
    _compositeDisposable += bus.Receive<ContinueGameRecord>([this](const ContinueGameRecord&) { OnContinueGameRecord(); });
    _compositeDisposable +=
        bus.Receive<UseBoosterRecord>([this](const UseBoosterRecord& record) { OnUseBooster(UseBoosterMessage(record.Uid())); });
    _compositeDisposable += bus.Receive<UIOpenWindowMessage>([](const UIOpenWindowMessage& message) {
        if (!message.Model()) {
            return;
        }
        Engine::Log::Info("OPEN === " + message.Model()->TypeWindow().QualifiedName());
    });
    _compositeDisposable += bus.Receive<UIOpenedWindowMessage>([this](const UIOpenedWindowMessage& message) {
        const Common::WindowType& type = message.Window().TypeWindow();
        if (type == Tessera::UI::WindowTypes::PausePanel()) {
            Hold(GamePlay::PauseReason::PauseWindow);
        } else if (_gameView && type == Tessera::UI::WindowTypes::RateUs()) {
            _isRateUsOpen = true;
            Common::AddDelay(_gameView->Timeline(), RateUsPauseDelay);
            Common::Add(_gameView->Timeline(), [this] {
                if (_isRateUsOpen) {
                    Hold(GamePlay::PauseReason::RateUs);
                }
            });
        }
        // A message (that progress cannot be saved, say) is read with the board standing.
        if (type == Tessera::UI::WindowTypes::Message()) {
            Hold(GamePlay::PauseReason::MessageWindow);
        }
    });
    _compositeDisposable += bus.Receive<ReplayReportMessage>([this](const ReplayReportMessage& message) {
        PublishSessionRecord();
        if (_gameField) {
            Engine::Log::Info(fmt::format("{}: board hash {:016x}, score {}", message.Heading(),
                                          Model::Field::BoardHash(_gameField->Field()), _gamePlayConfig ? Count(ScoreUid()) : 0));
        }
    });
    _compositeDisposable += bus.Receive<UIClosedWindowMessage>([this](const UIClosedWindowMessage& message) {
        const Common::WindowType& type = message.Window().TypeWindow();
        if (type == Tessera::UI::WindowTypes::PausePanel()) {
            Release(GamePlay::PauseReason::PauseWindow);
        } else if (type == Tessera::UI::WindowTypes::RateUs()) {
            _isRateUsOpen = false;
            Release(GamePlay::PauseReason::RateUs);
        } else if (type == Tessera::UI::WindowTypes::Message()) {
            Release(GamePlay::PauseReason::MessageWindow);
        }
    });

    // 5. to 9.
    Build(resourcesManager);
}

void BaseGameFSMObject::Build(Common::IResourcesManager& resourcesManager) {
    auto config = Configs::GamePlayConfig::Load(_services.Assets);
    if (!config.IsUsable()) {
        Engine::Log::Error("The game cannot be played: " + config.Refusal);
        return;
    }
    Tutorial::ITutorialService& tutorial = _model->TutorialManager();
    _isTutorialReplay = tutorial.IsActiveTutorial() && tutorial.IsReplay();
    // The tutorial keeps its own timing, and a recording plays at the pace it was played.
    _isRelaxedPace = _services.Settings && _services.Settings->IsRelaxedPace() && !tutorial.IsActiveTutorial() && !_isPlayback;
    _gamePlayConfig = _isRelaxedPace ? config.Config->Paced(Profile::IGameSettings::RelaxedPaceFactor) : config.Config;

    GamePlay::PlaySessionSetup setup{
        _model->Mode(),   *_gamePlayConfig, *_fieldConfig,        tutorial, _messageBroker, _profile, _services.Random,
        _services.Tables, OfferTable(),     &_preferencesStorage, {}};
    // During playback the lines come from the recording, fed in as its spawn records arrive.
    if (_isPlayback) {
        setup.RecordedLines = _recordedLines;
    }
    _session = std::make_unique<GamePlay::PlaySession>(std::move(setup));
    _gameField = _session->SharedGameField();
    _gamePlayManager = &_session->GamePlayManager();
    _viewEvents += _gameField->Spawned().Subscribe([this](const Model::Field::CellLines& lines) { OnSpawned(lines); });
    _viewEvents += _session->Requested().Subscribe([this](const GamePlay::PlayRequest& request) { OnRequest(request); });
    _viewEvents += _session->FreezeChanged().Subscribe([this](bool isFrozen) { OnFreezeChanged(isFrozen); });
    _viewEvents += _session->Countdown().Subscribe(
        [this](float time) { _messageBroker.Publish<Msg::GamePlayTimerMessage>(time, _gamePlayConfig->TimeSpawnLines()); });
    Replay::ActionRecording header;
    header.StepSeconds = Engine::Time::FixedDeltaTime;
    _recorder.emplace(std::move(header));
    // Game time is the scene's fixed steps: it stands with the scene's time scale and with the session's pause reasons.
    Engine::GameObject& clock = _services.World.CreateGameObject("PlaySession");
    auto& loop = clock.AddComponent<Common::GameLoop>();
    loop.Initialize();
    loop.Run();
    _viewEvents += loop.TickFixed().Subscribe([this](Common::IGameLoop&) {
        if (_session) {
            _recorder->Advance(*_session, Engine::Time::FixedDeltaTime);
        }
    });
    _clock = clock.GetHandle();

    // The saver gets the board once it holds the game (OnViewInitialized):
    // a quit or a hide before that would save an empty board over the kept one.
    _model->SaveProgress().Setup(nullptr, _model->Mode());

    _gameView = std::make_unique<View::GameView>(
        *_session, [this](const GamePlay::PlayAction& action) { return _dragRecords && _dragRecords->ByHand(action); }, resourcesManager,
        *_gamePlayConfig, _services.World);
    ApplyMotion();
    if (_services.Settings) {
        _viewEvents += _services.Settings->Changed().Subscribe([this] { ApplyMotion(); });
    }
    _viewEvents += _gameView->Initialized().Subscribe([this] { OnViewInitialized(); });
    _viewEvents += _session->FieldChanged().Subscribe([this](const GamePlay::UpdateData&) { OnBoardChanged(); });
    ListenForAnnouncements();
    _dragRecords.emplace(_isPlayback, _messageBroker, *_session, *_gameView,
                         [this](const GamePlay::PlayAction& action) { return Act(action); });
}

void BaseGameFSMObject::ListenForAnnouncements() {
    Services::PlayAnnouncer* announcer = _services.Announcer;
    if (!announcer) {
        return;
    }
    announcer->NewGame();
    _viewEvents += _gameField->Field().Merged().Subscribe([announcer](int, int, int value) { announcer->Merged(value); });
    _viewEvents +=
        _session->Countdown().Subscribe([this, announcer](float time) { announcer->LineIn(_gamePlayConfig->TimeSpawnLines() - time); });
    _viewEvents += _session->FieldChanged().Subscribe([this, announcer](const GamePlay::UpdateData&) {
        const Model::Field::IField& field = _gameField->Field();
        bool isTaken = false;
        for (int column = 0; column < field.Config().CountColumns(); ++column) {
            isTaken = isTaken || !field.IsEmpty(field.Config().GetIndex(column, 0));
        }
        announcer->TopRow(isTaken);
        announcer->Board(field, _keyCursor);
    });
    if (auto* view = dynamic_cast<View::GameView*>(_gameView.get())) {
        _viewEvents += view->KeyCursorMoved().Subscribe([this, announcer](int index) {
            _keyCursor = index;
            announcer->Board(_gameField->Field(), index);
        });
    }
    _viewEvents += _gamePlayManager->GameOver().Subscribe([this, announcer] { announcer->GameOver(Count(ScoreUid())); });
    _viewEvents += _messageBroker.Receive<Msg::LevelUpRecord>(
        [this, announcer](const Msg::LevelUpRecord&) { announcer->ScoreAndLevel(Count(ScoreUid()), Count(LevelUid())); });
}

std::shared_ptr<const Configs::OfferConfig> BaseGameFSMObject::OfferTable() const {
    if (&_model->Mode().Rules() != &GamePlay::GameMode::Endless()) {
        return nullptr;
    }
    return std::make_shared<const Configs::OfferConfig>(Configs::OfferConfig::Load(_services.Assets));
}

// After a normal switch Dispose has run already, and its flag makes this call do nothing. Called
// from a destructor, it is this class's version that runs, even for a derived state.
BaseGameFSMObject::~BaseGameFSMObject() {
    Dispose();
}

// The one clock behind both the time in game and the level length. Only differences of it are
// used, so its starting point does not matter.
double BaseGameFSMObject::Now() const {
    return _services.World.GetTime().TimeSinceStart();
}

std::int32_t BaseGameFSMObject::Count(const std::string& uid) const {
    return _profile.Inventory().Inventory().GetConsumableCount(uid);
}

// Reads the config without a test, as LevelUid does: call both only once Build has accepted a
// config.
const std::string& BaseGameFSMObject::ScoreUid() const {
    return _gamePlayConfig->ScoreConsumable()->Uid();
}

const std::string& BaseGameFSMObject::LevelUid() const {
    return _gamePlayConfig->LevelConsumable()->Uid();
}

int BaseGameFSMObject::NumContinue() const {
    return _session ? _session->NumContinue() : 0;
}

bool BaseGameFSMObject::IsLost() const {
    return _session && _session->IsLost();
}

void BaseGameFSMObject::Hold(GamePlay::PauseReason reason) {
    if (_session) {
        _session->Pauses().Hold(reason);
    }
}

void BaseGameFSMObject::Release(GamePlay::PauseReason reason) {
    if (_session) {
        _session->Pauses().Release(reason);
    }
}

void BaseGameFSMObject::OnViewInitialized() {
    Tutorial::ITutorialService& tutorial = _model->TutorialManager();
    _isViewReady = true;
    // 1.
    tutorial.Setup(_gameView.get());
    // 2.
    auto window =
        std::make_shared<::UI::Model::GameWindowModel>(*_gameView, _gamePlayManager->GameField(), *_gamePlayManager, _profile, 0, false);
    auto [noteId, noteValues] = HudNote();
    window->SetNote(std::move(noteId), std::move(noteValues));
    _messageBroker.Publish<Msg::UIOpenWindowMessage>(std::move(window));
    // 3. A saved game that cannot be read leaves a new game. The tutorial
    // teaches on its own board: a saved game waits, untouched, until after
    // it, and the tutorial shown again is no game of the player's at all.
    if (!_isTutorialReplay) {
        _model->SaveProgress().Setup(_gameField, _model->Mode());
    }
    const bool isLoaded = !_model->IsNewGame() && !tutorial.IsActiveTutorial() && _model->SaveProgress().Load();
    if (isLoaded) {
        StartSessionRecord(true);
    }
    if (!_isTutorialReplay && !_isPlayback) {
        _statistics.emplace(*_session, tutorial, _profile.Statistics(), _model->Mode().Name(), _isRelaxedPace, isLoaded,
                            [this] { return Count(ScoreUid()); });
    }
    if (_isTutorialReplay) {
        // The score and highest piece are the kept game's: the replay scores nothing and leaves them.
        _gamePlayManager->NewGame();
    } else if (!isLoaded) {
        _profile.Inventory().Inventory().UpdateConsumables(
            {{_gamePlayConfig->MaxValueConsumable()->Uid(), _gamePlayConfig->MinNumberValue()}, {ScoreUid(), 0}});
        // The stock as the game starts: its first lines may merge and score already.
        StartSessionRecord(false);
        if (_isPlayback) {
            // The recorded game's first lines start it, whenever they arrive.
            _isStartAwaitingLines = true;
            SpawnRecordedLines();
        } else {
            _gamePlayManager->NewGame();
        }
    }
    // 4.
    _timeStamp = Now();
    // 5. A replay of the tutorial starts no level of the player's.
    if (!_isTutorialReplay) {
        StartLevelNotice();
    }
    // 6. The tutorial brings its lines itself.
    _session->SetIsTutorialHoldingLines(tutorial.IsActiveTutorial());
    _session->Start();
}

void BaseGameFSMObject::StartSessionRecord(bool isLoaded) {
    // A playback is not the player's game, and the tutorial's guided board
    // is no game a recording could set up again.
    if (_isPlayback || _model->TutorialManager().IsActiveTutorial()) {
        return;
    }
    Replay::ActionRecording header;
    header.GameVersion = _services.World.GetApplication().Version();
    header.Mode = &_model->Mode();
    header.Seed = _seed;
    header.Stock = Replay::HeadlessGame::StockOf(*_gamePlayConfig, _profile);
    if (isLoaded) {
        header.Board = _gameField->Field().GetData();
    }
    header.StepSeconds = Engine::Time::FixedDeltaTime;
    _recorder.emplace(std::move(header));
    _isSessionRecorded = true;
}

std::optional<Replay::ActionRecording> BaseGameFSMObject::SessionRecording() const {
    if (!_isSessionRecorded || !_recorder || !_gameField) {
        return std::nullopt;
    }
    const int score = _gamePlayConfig ? Count(ScoreUid()) : 0;
    return _recorder->Finish(Model::Field::BoardHash(_gameField->Field()), score);
}

void BaseGameFSMObject::PublishSessionRecord() {
    if (const auto recording = SessionRecording()) {
        _messageBroker.Publish<Msg::SessionRecordMessage>(Replay::ActionReplayFile::Encode(*recording));
    }
}

bool BaseGameFSMObject::Act(const GamePlay::PlayAction& action) {
    return _recorder->Apply(*_session, action);
}

void BaseGameFSMObject::StartLevelNotice() {
    const int level = Count(LevelUid());
    const auto& mode = _model->Mode();
    _profile.Info().StartLevel(level, mode);
    _levelStartTime = Now();
    _messageBroker.Publish<Analytics::LevelStartedEvent>(level, _profile.Info().GetCountStartLevel(level, mode), mode, _isRelaxedPace);
}

void BaseGameFSMObject::OnSpawned(const Model::Field::CellLines& lines) {
    if (!_replayManager.IsRecord() || _isPlayback) {
        return;
    }
    // The placed pieces move and merge from now on; the record keeps them as they came in.
    Model::Field::CellLines copies;
    for (const auto& line : lines) {
        Model::Field::CellList copied;
        for (const auto& piece : line) {
            // Links by index, as a copy carries them: the placed piece keeps only live ones.
            Model::Field::CellData::LinkIndices linked{};
            for (int side = 0; side < Model::Field::CellData::CountLinkedCells; ++side) {
                if (const auto neighbour = piece->GetLinkedCell(side)) {
                    linked[static_cast<std::size_t>(side)] = Model::Field::CellLinkData{neighbour->Index()};
                }
            }
            auto copy = std::make_shared<Model::Field::CellData>(piece->Index(), piece->Value());
            copy->SetLinked(linked);
            copied.push_back(std::move(copy));
        }
        copies.push_back(std::move(copied));
    }
    _messageBroker.Publish<Msg::SpawnRecord>(std::move(copies));
}

void BaseGameFSMObject::OnRecordedSpawn(const Model::Field::CellLines& lines) {
    if (!_gamePlayManager) {
        return;
    }
    _recordedLines->push_back(lines);
    SpawnRecordedLines();
}

void BaseGameFSMObject::SpawnRecordedLines() {
    // Lines that arrive before the board is laid out wait for it.
    if (!_isViewReady) {
        return;
    }
    while (!_recordedLines->empty()) {
        const std::size_t waiting = _recordedLines->size();
        if (_isStartAwaitingLines) {
            _isStartAwaitingLines = false;
            _gamePlayManager->NewGame();
        } else {
            GamePlay::UpdateData spawn;
            spawn.IsSpawn = true;
            _gamePlayManager->UpdateGamePlay(std::move(spawn));
        }
        if (!_gameView) {
            return;  // a handler of the spawn ended the session
        }
        // Lines a lost board refused must not slip into the next spawn.
        if (_recordedLines->size() == waiting) {
            _recordedLines->pop_front();
        }
    }
}

void BaseGameFSMObject::OnBoardChanged() {
    // Kept after every settled turn, so that a crash, a kill or a dead
    // battery costs at most the move in progress. A held block is that move:
    // its drop settles the board again.
    if (IsLost() || !_gameView || !_gamePlayManager->IsSettled() || _session->Drag().IsHolding()) {
        return;
    }
    _model->SaveProgress().Save();
}

void BaseGameFSMObject::OnConsumable(const Msg::UpdateConsumablesMessage& message) {
    // The best is the profile's as soon as it is beaten, so the menu and a
    // save show it whatever way the game ends. A played-back game is not the
    // player's, and the tutorial scores nothing.
    if (_gamePlayConfig && message.Contains(ScoreUid()) && !_isPlayback && !_model->TutorialManager().IsActiveTutorial()) {
        ApplyBestScore();
    }
}

void BaseGameFSMObject::ApplyMotion() {
    View::IFieldAreaView* board = _gameView ? _gameView->FieldAreaView() : nullptr;
    if (board && _services.Settings) {
        board->SetReducedMotion(_services.Settings->IsReducedMotion());
    }
}

void BaseGameFSMObject::ApplyBestScore() {
    // A practice game at the relaxed pace is no record.
    if (_isRelaxedPace) {
        return;
    }
    const auto& mode = _model->Mode();
    const int score = Count(ScoreUid());
    if (_profile.Info().GetBestScore(mode) < score) {
        _profile.Info().SetBestScore(mode, score);
    }
}

void BaseGameFSMObject::OnHint() {
    if (!_session || !_fieldConfig || !_gamePlayConfig || _isPlayback) {
        return;
    }
    if (!_hint) {
        _hint = std::make_unique<Coach::Hint>(Coach::World(*_gamePlayConfig, *_fieldConfig, _services.Tables));
    }
    auto cells = _hint->For(*_session);
    _session->MarkAssisted();
    Engine::Log::Info(fmt::format("hint: {} cells, the game is assisted", cells.size()));
    _messageBroker.Publish<Msg::ShowHintMessage>(std::move(cells));
}

void BaseGameFSMObject::OnGameOver() {
    // The spawn that lost the game generated no lines; an empty spawn record
    // lets the playback ask for it at the same moment and lose there too.
    if (_replayManager.IsRecord() && !_isPlayback) {
        _messageBroker.Publish<Msg::SpawnRecord>(Model::Field::CellLines{});
    }
    ApplyBestScore();
    UpdateTimeInGame();
    // A lost board must never come back as a saved game that is lost again at
    // the next line: it is forgotten now and kept again only when a video
    // continues it.
    KeepBoard(false);
    OfferContinue();
}

void BaseGameFSMObject::OfferContinue() {
    _messageBroker.Publish<Msg::UIOpenWindowMessage>(std::make_shared<::UI::Model::UIAdsModel>(_model->Mode(), 0, false));
}

void BaseGameFSMObject::UpdateTimeInGame() {
    if (!_gamePlayConfig) {
        return;
    }
    const double elapsed = Now() - _timeStamp;
    // The clamp keeps a clock that went backwards from taking time off the count.
    const double whole = std::floor(std::max(0.0, elapsed));
    if (whole < 1.0) {
        return;
    }
    // Moved on by the whole seconds and not set to Now(), so the fraction is kept: after 12.7
    // seconds, 12 are added and 0.7 waits for the next call. This also lets several callers run
    // one after the other without counting time twice.
    _timeStamp += whole;
    const std::string& uid = _gamePlayConfig->TimeInGameConsumable()->Uid();
    // Summed in 64 bits and then capped, so a count close to INT32_MAX stops there and does not
    // turn negative.
    const std::int64_t total = static_cast<std::int64_t>(Count(uid)) + static_cast<std::int64_t>(whole);
    _profile.Inventory().Inventory().UpdateConsumables({{uid, static_cast<std::int32_t>(std::min<std::int64_t>(total, INT32_MAX))}});
}

// Cut to whole seconds since the last StartLevelNotice: 59.9 gives 59.
int BaseGameFSMObject::LevelSeconds() const {
    return static_cast<int>(std::max(0.0, Now() - _levelStartTime));
}

void BaseGameFSMObject::OnPause(const Msg::PauseMessage& message) {
    // The end of a pause is the pause window's closing, which the clocks hear of by themselves.
    if (!message.IsPause()) {
        return;
    }
    if (_gameView) {
        Common::AddDelay(_gameView->Timeline(), PauseWindowDelay);
    }
    _messageBroker.Publish<Msg::UIOpenWindowMessage>(std::make_shared<::UI::Model::PauseUIModel>());
}

void BaseGameFSMObject::OnApplicationPause(const Msg::ApplicationPauseMessage& message) {
    if (!message.IsPause()) {
        Release(GamePlay::PauseReason::Background);
        return;
    }
    Hold(GamePlay::PauseReason::Background);
    // A game in the background may never come back (a phone ends it, a tab is closed): its replay is kept as it stands.
    PublishSessionRecord();
    // Coming back, the player finds the game waiting in the pause window, as
    // a phone's app does; the tutorial and a lost game wait without it.
    if (_gameView && _isViewReady && !IsLost() && !_model->TutorialManager().IsActiveTutorial()) {
        _messageBroker.Publish<Msg::PauseMessage>(true);
    }
}

void BaseGameFSMObject::OnGameOverMessage(const Msg::GameOverMessage& message) {
    if (!_gameView) {
        return;
    }
    const auto& mode = _model->Mode();
    const int score = Count(ScoreUid());
    const int level = Count(LevelUid());
    const int starts = _profile.Info().GetCountStartLevel(level, mode);
    if (message.IsRestart()) {
        _messageBroker.Publish<Analytics::LevelFinishedEvent>(level, "restart", LevelSeconds(), starts, mode, score, NumContinue(),
                                                              _isRelaxedPace);
        if (View::IFieldAreaView* area = _gameView->FieldAreaView()) {
            area->CleanUp();
        }
        const bool wasLost = IsLost();
        if (_statistics) {
            _statistics->Restarted();
        }
        if (_services.Announcer) {
            _services.Announcer->NewGame();
        }
        Act(GamePlay::PlayAction::Restart());
        if (wasLost) {
            KeepBoard(true);
        }
        StartLevelNotice();
        return;
    }
    if (View::IFieldAreaView* area = _gameView->FieldAreaView()) {
        area->CleanUp();
    }
    _messageBroker.Publish<Analytics::LevelFinishedEvent>(level, "leave", LevelSeconds(), starts, mode, score, NumContinue(),
                                                          _isRelaxedPace);
    ApplyBestScore();
    UpdateTimeInGame();
    // A game left from the pause window waits for the player in the menu's continue question.
    if (!IsLost()) {
        _model->SaveProgress().Save();
    }
    SwitchToMainMenu();
}

void BaseGameFSMObject::OnPlayerClickClose(const Msg::PlayerClickCloseMessage& message) {
    if (!_gameView) {
        return;
    }
    UpdateTimeInGame();
    if (message.SaveProgress() && !IsLost()) {
        _model->SaveProgress().Save();
    }
    SwitchToMainMenu();
}

// Callers do this last: the switch cleans up and disposes this state, so its members must not be
// used afterwards. The menu is given the same ads, saving and tutorial services.
void BaseGameFSMObject::SwitchToMainMenu() {
    Fsm.SetState<MainMenuFSMObject>(
        std::make_shared<MainMenuModel>(_model->AdsManager(), _model->SaveProgress(), _model->TutorialManager()));
}

void BaseGameFSMObject::OnTutorialCompleted() {
    if (!_gameView) {
        return;
    }
    if (_isTutorialReplay) {
        // The player asked to see the tutorial, not to play its board: back to the menu.
        SwitchToMainMenu();
        return;
    }
    _gamePlayManager->UpdateBlockGenerator();
    _session->SetIsTutorialHoldingLines(false);
}

void BaseGameFSMObject::OnContinueGameRecord() {
    if (!_gameView) {
        return;
    }
    const int level = Count(LevelUid());
    if (&_model->Mode() == &GamePlay::GameMode::Stage() && !_isPlayback && level >= _gamePlayConfig->InterstitialLevel()) {
        _messageBroker.Publish<Msg::InterstitialMessage>("CONTINUE_LEVEL_UP", [this, alive = std::weak_ptr<bool>(_alive)] {
            if (!alive.expired()) {
                ContinueGame();
            }
        });
        return;
    }
    ContinueGame();
}

void BaseGameFSMObject::ContinueGame() {
    if (!_gameView) {
        return;
    }
    Engine::Log::Info("CONTINUE GAME");
    _messageBroker.Publish<Msg::UICloseWindowMessage>(Tessera::UI::WindowTypes::WinPanel(), Common::WindowResult::Back);
    if (Act(GamePlay::PlayAction::NextLevel())) {
        StartLevelNotice();
    }
}

void BaseGameFSMObject::KeepBoard(bool isKept) {
    if (_isTutorialReplay) {
        return;
    }
    Storages::ISaveProgress& saver = _model->SaveProgress();
    if (isKept) {
        saver.Setup(_gameField, _model->Mode());
        return;
    }
    saver.Setup(nullptr, _model->Mode());
    saver.Clear(_model->Mode());
}

void BaseGameFSMObject::OnUseBooster(const Msg::UseBoosterMessage& message) {
    Engine::Log::Info("USE BOOSTER " + message.ConsumableUid());
    if (_gameView) {
        Act(GamePlay::PlayAction::UseBooster(message.ConsumableUid()));
    }
}

void BaseGameFSMObject::OnRequest(const GamePlay::PlayRequest& request) {
    switch (request.Type) {
    case GamePlay::PlayRequest::Kind::Lost:
        OnGameOver();
        return;
    case GamePlay::PlayRequest::Kind::BoosterWanted:
        GetBoosterThenUse(request.Uid);
        return;
    case GamePlay::PlayRequest::Kind::LevelComplete:
    case GamePlay::PlayRequest::Kind::OfferWanted:
        return;
    }
}

void BaseGameFSMObject::OnFreezeChanged(bool isFrozen) {
    if (isFrozen) {
        _messageBroker.Publish<Msg::PlayAudioClipMessage>(_gamePlayConfig->FrozenClip());
    }
    _messageBroker.Publish<Msg::AppliedBoostMessage>(isFrozen, _gamePlayConfig->FrozeConsumable()->Uid());
}

void BaseGameFSMObject::GetBoosterThenUse(const std::string& uid) {
    // A recorded game replays its booster uses even when this profile has none.
    if (_isPlayback) {
        _profile.Inventory().Inventory().UpdateConsumables({{uid, 1}});
        OnUseBooster(Msg::UseBoosterMessage(uid));
        return;
    }
    _model->AdsManager().ShowRewardVideo(
        [this, alive = std::weak_ptr<bool>(_alive), uid](bool isSuccess) {
            if (alive.expired() || !isSuccess) {
                return;
            }
            _recorder->Gave(uid, 1 - Count(uid));
            _profile.Inventory().Inventory().UpdateConsumables({{uid, 1}});
            OnUseBooster(Msg::UseBoosterMessage(uid));
        },
        "get_" + uid);
}

void BaseGameFSMObject::OnAddBooster(const Msg::AddBoosterMessage& message) {
    if (!_gameView) {
        return;
    }
    const std::string uid = message.ConsumableUid();
    _model->AdsManager().ShowRewardVideo(
        [this, alive = std::weak_ptr<bool>(_alive), uid](bool isSuccess) {
            if (!alive.expired() && isSuccess) {
                _recorder->Gave(uid, 1);
                _profile.Inventory().Inventory().UpdateConsumables({{uid, Count(uid) + 1}});
            }
        },
        "get_" + uid);
}

void BaseGameFSMObject::OnAdsSkipMessage(const Msg::AdsSkipMessage& message) {
    const auto choice = message.UserChoose();
    Engine::Log::Info("OnAdsSkipMessage " + std::to_string(static_cast<int>(choice)));
    if (!_gameView || !IsLost()) {
        // Only a lost game is continued or ended by the panel's answer.
        return;
    }
    const int score = Count(ScoreUid());
    const int level = Count(LevelUid());
    switch (choice) {
    case Msg::UserChoose::Undefined:
    case Msg::UserChoose::SkipAds:
        _messageBroker.Publish<Msg::UIOpenWindowMessage>(std::make_shared<::UI::Model::GameOverUIModel>(
            _model->Mode(), level, score, _gamePlayManager->LevelsConfig().GetScoreByLevel(level)));
        Act(GamePlay::PlayAction::GiveUp());
        return;
    case Msg::UserChoose::ViewAds:
        KeepBoard(true);
        Act(GamePlay::PlayAction::ContinueLost());
        return;
    }
}

// Comes with the machine's Changing event, ahead of Dispose, while the view and the bus handlers
// still exist. The game window was opened on a model made from the view and the manager, so it is
// asked to close before they are destroyed.
void BaseGameFSMObject::OnCleanUp() {
    if (_gamePlayManager) {
        _gamePlayManager->Dispose();
    }
    _messageBroker.Publish<Msg::UICloseWindowMessage>(Tessera::UI::WindowTypes::Game(), Common::WindowResult::Back);
}

void BaseGameFSMObject::Dispose() {
    if (_isDisposed) {
        return;
    }
    _isDisposed = true;
    // A game left is kept as it ended: among the last games, and for the recorder when it runs.
    PublishSessionRecord();
    _isSessionRecorded = false;
    _alive.reset();
    _tutorialCompleted.Dispose();
    _viewEvents.Dispose();
    _statistics.reset();
    _dragRecords.reset();
    if (_model && _gameView) {
        // The tutorial must not keep a view that is about to go.
        _model->TutorialManager().Setup(nullptr);
    }
    if (_gameView) {
        _gameView->Dispose();
    }
    if (_session) {
        // The screen closes: a block in hand is let go where it is, unsettled, and no line waits for it.
        _session->Drag().Abandon();
        _session->Drag().ForgetHeldBackSpawn();
    }
    if (Engine::GameObject* clock = _clock.Get()) {
        _services.World.Destroy(*clock);
    }
    _compositeDisposable.Dispose();
}

}  // namespace FSM
