/*
 * Drives the window shown during play: it builds the screen and the HUD, fills the HUD from the
 * player's inventory, and turns clicks and keys into messages on the shared bus. OnInitialize does
 * the wiring in order: model, view, HUD, tutorial overlay, then the subscriptions that lead back
 * into Refresh, OnFreeze, AnimateHand and ShowHint. The later methods reach the views through
 * handles and do nothing when one has gone. The overlay has two uses that exclude each other: the
 * tutorial, through _uiTutorial, and hints, through _hint.
 */
#include "game/ui/UIGameController.h"

#include "common/inventory/BaseConsumableItemConfig.h"
#include "common/resources/IResourcesManager.h"
#include "common/timeline/ITimeline.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/configs/IGamePlayConfig.h"
#include "game/configs/LevelsConfig.h"
#include "game/gameplay/GameMode.h"
#include "game/gameplay/IGamePlayManager.h"
#include "game/messages/Messages.h"
#include "game/model/IField.h"
#include "game/model/IGameField.h"
#include "game/profile/IGameSettings.h"
#include "game/profile/IUserProfile.h"
#include "game/replay/IReplayService.h"
#include "game/services/IAdsManager.h"
#include "game/tutorial/ITutorialService.h"
#include "game/tutorial/UITutorial.h"
#include "game/ui/UIGameView.h"
#include "game/ui/UIHudView.h"
#include "game/ui/WindowModels.h"
#include "game/ui/WindowTypes.h"
#include "game/view/IFieldAreaView.h"
#include "game/view/IGameView.h"

#include <algorithm>

namespace Tessera::UI {

namespace Msg = Tessera::Messages;

UIGameController::UIGameController(const Common::UIAggregator& aggregator, Replay::IReplayService& replayManager,
                                   Profile::IUserProfile& userProfile, Ads::IAdsManager& adsManager,
                                   Tutorial::ITutorialService& tutorialManager, const Configs::IGamePlayConfig& gamePlayConfig,
                                   std::shared_ptr<const Configs::LevelsConfig> levels, Profile::IGameSettings& settings)
    : Window(aggregator, WindowTypes::Game(), false),
      _adsManager(adsManager),
      _gamePlayConfig(gamePlayConfig),
      _levelConfig(std::move(levels)),
      _tutorialManager(tutorialManager),
      _userProfile(userProfile),
      _settings(settings),
      _replayManager(replayManager) {
    // Kept apart from _compositeDisposable, which OnClose disposes: this subscription is made once
    // and lasts as long as the controller. While _uiTutorial is empty the handler does nothing.
    _tutorialCompleted = _tutorialManager.Completed().Subscribe([this] {
        if (Tutorial::UITutorial* overlay = _uiTutorial.Get()) {
            overlay->GetGameObject().SetActive(false);
        }
    });
}

UIGameController::~UIGameController() = default;

// Without a GameWindowModel the window closes again at once, since the steps below read the game
// through _model. A missing HUD is tolerated: its uses are guarded and the rest is still set up.
void UIGameController::OnInitialize(const std::shared_ptr<const Common::BaseWindowModel>& model) {
    // Reset on opening, not in OnClose, so Value20Count still gives the last game's total after
    // the window has closed.
    _value20Count = 0;
    _model = std::dynamic_pointer_cast<const ::UI::Model::GameWindowModel>(model);
    if (!_model) {
        Engine::Log::Warning("The game window needs a game to show");
        Close(Common::WindowResult::Undefined);
        return;
    }
    UIGameView* view = CreateView<UIGameView>("UIGameView", Common::GUILayer::Windows);
    if (!view) {
        return;
    }
    _view = view->GetHandle<UIGameView>();
    view->ShowFrost(false);
    _compositeDisposable += view->Tick.Subscribe([this] { OnTick(); });

    UIHudView* hud = _Aggregator.ResourcesManager().FromComponentInNewTemplateResource<UIHudView>("prefabs/UIHudView");
    if (hud) {
        _hud = hud->GetHandle<UIHudView>();
        _compositeDisposable += hud->PauseButtonClick.Subscribe([this] {
            if (!_tutorialManager.IsActiveTutorial()) {
                _Aggregator.MessagePublisher().Publish<Msg::PauseMessage>(true);
            }
        });
        _compositeDisposable += hud->UseClick.Subscribe(
            [this](const std::string& uid) { _Aggregator.MessagePublisher().Publish<Msg::UseBoosterRecord>(uid, 1); });
        _compositeDisposable += hud->AddClick.Subscribe(
            [this](const std::string& uid) { _Aggregator.MessagePublisher().Publish<Msg::AddBoosterMessage>(uid); });
    }

    if (_replayManager.IsActive() && _replayManager.IsRecord()) {
        if (Engine::Button* stop = view->AddButton("hud_stop_recording")) {
            stop->GetGameObject().SetName("ButtonStopRecording");
            // The click handler keeps a handle instead of the button pointer, so it can look the
            // object up when clicked and skip hiding it if it has gone.
            Engine::Handle<Engine::GameObject> object = stop->GetGameObject().GetHandle();
            _compositeDisposable += stop->OnClick().Subscribe([this, object] {
                _replayManager.StopRecord();
                if (Engine::GameObject* button = object.Get()) {
                    button->SetActive(false);
                }
            });
        }
    }
    if (hud) {
        if (Engine::GameObject* safeArea = view->SafeArea()) {
            hud->GetGameObject().SetParent(safeArea, false);
        } else {
            hud->GetGameObject().SetParent(&view->GetGameObject(), false);
        }
    }
    ShowTutorial(*view);
    // Dereferences _model without a check, so it relies on the early return above.
    Subscribe();
    ApplyMotion();
    _compositeDisposable += _settings.Changed().Subscribe([this] { ApplyMotion(); });
    if (hud) {
        if (IsEndless()) {
            hud->ShowEndlessMode();
            hud->ShowNote(_model->NoteId(), _model->NoteValues());
        } else {
            hud->ShowStageMode();
        }
    }
    // The messages subscribed to tell of later changes, so the starting values are pulled once
    // here, after the mode's panel has been chosen.
    Refresh();
    if (hud) {
        hud->ShowFrozenBar(false);
        hud->SetCountValue20("0");
    }
    RefreshTools(view->GetTime().TimeSinceStart());
}

// Sets _uiTutorial only while a tutorial is running; as long as that handle is empty, AnimateHand
// ignores the requests it gets.
void UIGameController::ShowTutorial(UIGameView& view) {
    Tutorial::UITutorial* overlay = view.GetGameObject().GetComponentInChildren<Tutorial::UITutorial>(true);
    if (!overlay) {
        return;
    }
    if (!_tutorialManager.IsActiveTutorial()) {
        // Outside the tutorial nothing of it shows, its skip button least of all.
        overlay->GetGameObject().SetActive(false);
        return;
    }
    _uiTutorial = overlay->GetHandle<Tutorial::UITutorial>();
    // Skipping adds one tutorial-complete item to the inventory and does not touch the overlay;
    // hiding it is left to the Completed handler made in the constructor.
    _compositeDisposable += overlay->SkipAllClick.Subscribe([this] {
        _userProfile.Inventory().Inventory().UpdateConsumables({{_gamePlayConfig.TutorialComplete()->Uid(), 1}});
    });
}

// The queued step runs later, so it holds its own copy of the cells and looks the overlay up again
// before moving the hand.
void UIGameController::AnimateHand(const std::vector<int>& cells) {
    if (!_model || !_uiTutorial.Get() || cells.empty()) {
        return;
    }
    // After the board's animations already queued, so the hand points at where the pieces have come to rest.
    Common::Add(_model->GameView().Timeline(), [this, cells] {
        if (Tutorial::UITutorial* overlay = _uiTutorial.Get()) {
            MoveHand(*overlay, cells);
        }
    });
}

// Turns board indices into positions, keeping the order of the path. Indices run row by row: with
// 10 columns, cell 23 is row 23 / 10 = 2 and column 23 % 10 = 3.
void UIGameController::MoveHand(Tutorial::UITutorial& overlay, const std::vector<int>& cells) {
    View::IGameView& gameView = _model->GameView();
    View::IFieldAreaView* area = gameView.FieldAreaView();
    if (!area) {
        return;
    }
    const int width = gameView.GamePlayManager().GameField().Field().Config().CountColumns();
    std::vector<Engine::Vector3> positions;
    positions.reserve(cells.size());
    for (const int cell : cells) {
        positions.push_back(area->GetPos(cell / width, cell % width));
    }
    overlay.MoveHandByPath(std::move(positions));
}

// Borrows the tutorial's overlay, which is why it refuses while a tutorial is running. A second
// hint during the first one sets a new end time and sends the hand along the new cells.
void UIGameController::ShowHint(const std::vector<int>& cells) {
    UIGameView* view = _view.Get();
    if (!view || !_model || cells.empty() || _tutorialManager.IsActiveTutorial()) {
        return;
    }
    Tutorial::UITutorial* overlay = view->GetGameObject().GetComponentInChildren<Tutorial::UITutorial>(true);
    if (!overlay) {
        return;
    }
    _hint = overlay->GetHandle<Tutorial::UITutorial>();
    overlay->GetGameObject().SetActive(true);
    overlay->ShowSkipButton(false);
    overlay->ShowBalloon(false);
    overlay->ShowNextButton(false);
    overlay->ShowImage20(false);
    // Time for two runs along the path; OnTick hides the hint on the first frame at or past it.
    // Were a run 1.5 seconds, the hint would stay for 3.
    _hintUntil = view->GetTime().TimeSinceStart() + 2.0 * Tutorial::UITutorial::HandPathSeconds;
    // At once: the board is settled, or the hint would be empty.
    MoveHand(*overlay, cells);
}

// Called when the time is up and on board changes, so often with no hint showing; then it changes
// nothing. Emptying _hint also ends the time check in OnTick.
void UIGameController::HideHint() {
    if (Tutorial::UITutorial* overlay = _hint.Get()) {
        overlay->KillMoveHand();
        overlay->GetGameObject().SetActive(false);
    }
    _hint = {};
}

void UIGameController::ApplyMotion() {
    if (UIHudView* hud = _hud.Get()) {
        hud->SetReducedMotion(_settings.IsReducedMotion());
    }
}

void UIGameController::Subscribe() {
    Engine::IMessageReceiver& bus = _Aggregator.MessageReceiver();
    _compositeDisposable += bus.Receive<Msg::UpdateConsumablesMessage>([this](const Msg::UpdateConsumablesMessage&) { Refresh(); });
    // The bar shows what is left of the period: with a period of 10 and a time of 4 the HUD gets 6
    // of 10, a fill of 0.6.
    _compositeDisposable += bus.Receive<Msg::GamePlayTimerMessage>([this](const Msg::GamePlayTimerMessage& message) {
        if (UIHudView* hud = _hud.Get()) {
            hud->SetTimer(message.Period() - message.Time(), message.Period());
        }
    });
    _compositeDisposable += bus.Receive<Msg::TutorialHandAnimateMessage>(
        [this](const Msg::TutorialHandAnimateMessage& message) { AnimateHand(message.PathByCells()); });
    _compositeDisposable += bus.Receive<Msg::ShowHintMessage>([this](const Msg::ShowHintMessage& message) { ShowHint(message.Cells()); });
    // The hand has done its work once the board changes: the drag is made, or a line came.
    _compositeDisposable +=
        _model->GameView().GamePlayManager().FieldChanged().Subscribe([this](const GamePlay::UpdateData&) { HideHint(); });
    _compositeDisposable += bus.Receive<Msg::Merge20Message>([this](const Msg::Merge20Message&) {
        ++_value20Count;
        if (UIHudView* hud = _hud.Get()) {
            hud->SetCountValue20(std::to_string(_value20Count));
        }
    });
    _compositeDisposable += bus.Receive<Msg::AppliedBoostMessage>(
        [this](const Msg::AppliedBoostMessage& message) { OnFreeze(message.IsApplied(), message.ConsumableUid()); });
}

// Modes are compared by address, so the game must use the very object GameMode::Endless() returns;
// a copy would count as stage mode. Without a model the answer is false.
bool UIGameController::IsEndless() const {
    return _model && &_model->GamePlayManager().Mode().Rules() == &GamePlay::GameMode::Endless();
}

std::int32_t UIGameController::Count(const std::string& uid) const {
    return _userProfile.Inventory().Inventory().GetConsumableCount(uid);
}

// Score and level are counted as inventory items, so one inventory message brings them and the
// booster counts up to date together.
void UIGameController::Refresh() {
    UIHudView* hud = _hud.Get();
    if (!hud || !_model) {
        return;
    }
    const std::int32_t score = Count(_gamePlayConfig.ScoreConsumable()->Uid());
    const std::int32_t level = Count(_gamePlayConfig.LevelConsumable()->Uid());
    if (IsEndless()) {
        // A new record shows as the best at once, not only after the game.
        hud->SetScoreEndless(score, std::max(score, _userProfile.Info().GetBestScore(_model->GamePlayManager().Mode())));
    } else if (_levelConfig) {
        // The target is that of the current level: at level 3 the score is set against
        // GetScoreByLevel(3), and the labels below read 3 and 4.
        hud->SetScore(score, _levelConfig->GetScoreByLevel(level));
    }
    hud->SetLevel(std::to_string(level), std::to_string(level + 1));
    for (const auto* booster : {&_gamePlayConfig.FrozeConsumable(), &_gamePlayConfig.Remove3LineConsumable()}) {
        const std::string& uid = (*booster)->Uid();
        hud->UpdateTools(uid, Count(uid));
    }
}

void UIGameController::OnTick() {
    if (UIGameView* view = _view.Get()) {
        const double now = view->GetTime().TimeSinceStart();
        if (_hint.Get() && now >= _hintUntil) {
            HideHint();
        }
        const Engine::EventSystem* events = Engine::EventSystem::Of(view->GetScene());
        // The key only publishes a request; the hand appears when a ShowHintMessage arrives with
        // the cells.
        if (events && events->GetInput().GetKeyDown(Engine::KeyCode::H) && !_tutorialManager.IsActiveTutorial()) {
            _Aggregator.MessagePublisher().Publish<Msg::HintMessage>();
        }
        // RefreshTools stores its time in _time: after a refresh at 10.0 the next comes on the
        // first frame past 11.0.
        if (now - _time > ToolsRefreshSeconds) {
            RefreshTools(now);
        }
    }
}

// A booster with a count of 0 stays enabled while an advert is available. None of the messages in
// Subscribe reports that availability, so OnTick has to keep asking for it.
void UIGameController::RefreshTools(double now) {
    UIHudView* hud = _hud.Get();
    if (!hud) {
        return;
    }
    _time = now;
    for (const auto* booster : {&_gamePlayConfig.FrozeConsumable(), &_gamePlayConfig.Remove3LineConsumable()}) {
        const std::string& uid = (*booster)->Uid();
        hud->EnabledTool(uid, Count(uid) > 0 || _adsManager.IsAvailable());
    }
}

// Handles both the start and the end of a freeze and ignores other boosters. On false the normal
// timer bar comes back and the frost goes; the booster's own countdown is started only on true.
void UIGameController::OnFreeze(bool isApplied, const std::string& uid) {
    const std::string& froze = _gamePlayConfig.FrozeConsumable()->Uid();
    if (uid != froze) {
        return;
    }
    if (UIHudView* hud = _hud.Get()) {
        hud->ShowFrozenBar(isApplied);
        if (isApplied) {
            hud->StartFrozeTimer(_gamePlayConfig.TimeFroze(), froze);
        }
    }
    if (UIGameView* view = _view.Get()) {
        view->ShowFrost(isApplied);
    }
}

// Returns true only when it has asked for a pause; without a game or during the tutorial nothing
// is published.
bool UIGameController::EscapeClick() {
    if (!_model || _tutorialManager.IsActiveTutorial()) {
        return false;
    }
    _Aggregator.MessagePublisher().Publish<Msg::PauseMessage>(true);
    return true;
}

// Subscriptions go first, so that no message, click or tick reaches the handlers once the model
// and the handles are empty.
void UIGameController::OnClose() {
    _compositeDisposable.Dispose();
    _model.reset();
    _hud = {};
    _view = {};
}

}  // namespace Tessera::UI
