#include "game/tutorial/TutorialGuidedMoveAction.h"

#include "engine/core/IMessagePublisher.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/gameplay/IGamePlayManager.h"
#include "game/gameplay/PlaySession.h"
#include "game/messages/TutorialMessages.h"
#include "game/model/IField.h"
#include "game/model/IGameField.h"
#include "game/tutorial/ITutorialService.h"
#include "game/tutorial/UITutorial.h"
#include "game/view/IGameView.h"

namespace Tessera::Tutorial {

TutorialGuidedMoveAction::TutorialGuidedMoveAction(ITutorialService& tutorialManager, View::IGameView* gameView,
                                                   Engine::IMessagePublisher& messageBroker, const Engine::Scene& scene,
                                                   std::string_view arguments)
    : _gameView(gameView),
      _model(TutorialDraggAndDropModel::FromJson(arguments)),
      _tutorialManager(tutorialManager),
      _messageBroker(messageBroker),
      _scene(scene) {}

void TutorialGuidedMoveAction::Do(const Common::CommandArgs& /*args*/) {
    if (UITutorial* overlay = _scene.FindObjectOfType<UITutorial>()) {
        _uiTutor = overlay->GetHandle<UITutorial>();
    }
    _tutorialManager.LockCells(_model.LockedCells);
    if (_model.HandPath.empty()) {
        Engine::Log::Error("Error path==null or empty");
        OnDone();
        return;
    }
    if (!_gameView) {
        Engine::Log::Error("No game screen for the tutorial's guided move: it is skipped");
        OnDone();
        return;
    }
    // The moves are the session's: the tutorial hears them as the session takes them, whoever made them.
    _subscriptions += _gameView->Session().Applied().Subscribe([this](const GamePlay::PlayAction& action) {
        using Kind = GamePlay::PlayAction::Kind;
        if (action.Type == Kind::Capture) {
            OnCaptured(action.Index);
        } else if (action.Type == Kind::Drop || action.Type == Kind::CancelDrag) {
            OnDropped();
        }
    });
    WatchCompletion(*_gameView, _subscriptions);
    _messageBroker.Publish<Messages::TutorialHandAnimateMessage>(_model.HandPath);
}

void TutorialGuidedMoveAction::OnCaptured(int index) {
    UITutorial* overlay = _uiTutor.Get();
    if (!overlay) {
        Engine::Log::Error("_uiTutor == null");
    } else {
        overlay->ShowHand(false);
    }
    _capturedIndex = index;
    auto cell = _gameView->GamePlayManager().GameField().Field().GetCell(index);
    // For the drag, an empty capture clears the remembered cell, so the next drop resets nothing;
    // for the merge, the earlier cell stays remembered.
    if (cell || !IsEmptyCaptureKept()) {
        _capturedCell = std::move(cell);
    }
}

void TutorialGuidedMoveAction::OnDropped() {
    if (UITutorial* overlay = _uiTutor.Get()) {
        overlay->ShowHand(true);
    }
    // A block going home from anywhere but the target goes home to where it
    // was taken instead, so the hand's path starts from it again. One left on
    // a free cell it could not reach is no longer held and stays.
    GamePlay::DragSession& drag = _gameView->Session().Drag();
    if (_capturedCell && drag.IsHolding() && drag.IndexRootCell() != _model.MergeIndex) {
        drag.PutBack(_capturedIndex);
    }
}

// The hand is stopped before OnDone, since OnDone can start the next action, whose own hand
// animation would otherwise be killed here.
void TutorialGuidedMoveAction::Finish() {
    if (UITutorial* overlay = _uiTutor.Get()) {
        overlay->KillMoveHand();
        overlay->ShowHand(false);
    }
    OnDone();
}

}  // namespace Tessera::Tutorial
