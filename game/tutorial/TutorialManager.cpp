#include "game/tutorial/TutorialManager.h"

#include "common/inventory/BaseConsumableItemConfig.h"
#include "common/inventory/IInventory.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "game/configs/IGamePlayConfig.h"
#include "game/messages/Messages.h"
#include "game/profile/IUserProfile.h"
#include "game/tutorial/TutorialStep.h"

#include <fmt/format.h>

#include <algorithm>

namespace Tessera::Tutorial {

TutorialManager::TutorialManager(Configs::TutorialConfig tutorialConfig, const Configs::IGamePlayConfig& gamePlayConfig,
                                 Profile::IUserProfile& userProfile, Engine::MessageBus& messageBroker, const Engine::Scene& scene)
    : _actionFactory(messageBroker, scene, userProfile, *this),
      _gamePlayConfig(gamePlayConfig),
      _messageBroker(messageBroker),
      _tutorialConfig(std::move(tutorialConfig)),
      _userProfile(userProfile) {}

TutorialManager::~TutorialManager() {
    Finish();
}

// With no lock list set, every cell is free; with {3, 4}, cells 3 and 4 give false and the others
// true.
bool TutorialManager::CanCapture(int cellIndex) const {
    return !_lockedCells || std::find(_lockedCells->begin(), _lockedCells->end(), cellIndex) == _lockedCells->end();
}

void TutorialManager::Initialize() {
    // Starts over: no step, lock or memory of steps from before.
    StopStep();
    _lockedCells.reset();
    _startedSteps.clear();
    _isRestartPending = false;
    _isReplay = false;
    _observer = _messageBroker.Receive<Messages::UpdateConsumablesMessage>(
        [this](const Messages::UpdateConsumablesMessage& message) { OnConsumables(message); });
    CheckEnd();
    Engine::Log::Info(fmt::format("TUTOR INITIALIZE  active -{}", _isActiveTutorial ? "True" : "False"));
    if (_isActiveTutorial) {
        Start(1);
    }
}

void TutorialManager::Replay() {
    const auto& item = _gamePlayConfig.TutorialComplete();
    if (!item || _userProfile.Inventory().Inventory().GetConsumableCount(item->Uid()) == 0) {
        // Not done yet: this is the player's first tutorial, which does write the count.
        Initialize();
        return;
    }
    StopStep();
    _lockedCells.reset();
    _startedSteps.clear();
    _isRestartPending = false;
    _isReplay = true;
    _isActiveTutorial = true;
    _observer = _messageBroker.Receive<Messages::UpdateConsumablesMessage>(
        [this](const Messages::UpdateConsumablesMessage& message) { OnConsumables(message); });
    Engine::Log::Info("TUTOR REPLAY");
    Start(1);
}

void TutorialManager::OnConsumables(const Messages::UpdateConsumablesMessage& message) {
    if (!_isReplay) {
        CheckEnd();
        return;
    }
    // The count reads 1 all along a replay; its end is the script or the skip writing it again.
    const auto& item = _gamePlayConfig.TutorialComplete();
    if (item && message.Contains(item->Uid()) && _userProfile.Inventory().Inventory().GetConsumableCount(item->Uid()) != 0) {
        EndReplay();
        _completed.Raise();
    }
}

void TutorialManager::EndReplay() {
    _isReplay = false;
    _isActiveTutorial = false;
    _lockedCells.reset();
    Finish();
}

void TutorialManager::CheckEnd() {
    const bool was = _isActiveTutorial;
    const auto& item = _gamePlayConfig.TutorialComplete();
    // Without a consumable to mark it complete the tutorial could never end: it does not run.
    const std::int32_t count = item ? _userProfile.Inventory().Inventory().GetConsumableCount(item->Uid()) : 1;
    _isActiveTutorial = count == 0;
    // Only the change from active to ended gets in here: for counts 0, 1, 1, Completed is raised
    // at the first 1 and not again. The flag is already false when listeners run.
    if (was && count != 0) {
        Finish();
        _completed.Raise();
    }
}

void TutorialManager::Complete() {
    if (const auto& item = _gamePlayConfig.TutorialComplete()) {
        _userProfile.Inventory().Inventory().UpdateConsumables({{item->Uid(), 1}});
    }
}

void TutorialManager::Start(std::int32_t stepId) {
    if (!_isActiveTutorial) {
        return;
    }
    _currentStepId = stepId;
    // The insert reports false for an id already in the set. Next ids 1, 2, 1 run steps 1 and 2,
    // then end the tutorial at the second 1.
    if (!_startedSteps.insert(stepId).second) {
        Engine::Log::Error(fmt::format("Tutorial step {} comes round again: the tutorial ends here", stepId));
        Complete();
        return;
    }
    const Configs::TutorialStepData* data = _tutorialConfig.GetStepData(stepId);
    if (!data) {
        Complete();
        return;
    }
    Engine::Log::Info(fmt::format("TUTOR STEP {}", stepId));
    auto step = std::make_shared<TutorialStep>(*data, _actionFactory);
    _step = step;
    // Subscribed before Do, because a step whose actions all finish at once reports done inside Do
    // and starts the next step from there. The local pointer keeps this step alive through that
    // nested call.
    _stepDone = step->Done().Subscribe([this, next = data->NextStepId](Common::ICommand&) { OnStepDone(next); });
    step->Do({});
}

void TutorialManager::OnStepDone(std::int32_t nextStepId) {
    if (!_isActiveTutorial || !_step) {
        return;
    }
    _stepDone.Dispose();
    // Kept until the next step has started: this call comes from inside the step.
    const auto done = std::move(_step);
    Start(nextStepId);
}

void TutorialManager::Setup(View::IGameView* gameView) {
    _actionFactory.Setup(gameView);
    if (!gameView && _isReplay) {
        // A replay is shown once: its game closing ends it, and the next game is a normal one.
        Engine::Log::Info(fmt::format("TUTOR the replay closed at step {}", _currentStepId));
        EndReplay();
        return;
    }
    if (!gameView && _step) {
        // The board the step waits on is going: the tutorial begins again with the next game.
        Engine::Log::Info(fmt::format("TUTOR the game closed at step {}: the tutorial starts again with the next game", _currentStepId));
        StopStep();
        _isRestartPending = true;
        return;
    }
    if (gameView && _isRestartPending && _isActiveTutorial) {
        _isRestartPending = false;
        _startedSteps.clear();
        _lockedCells.reset();
        Start(1);
    }
}

void TutorialManager::Finish() {
    _observer.Dispose();
    StopStep();
}

void TutorialManager::StopStep() {
    // The done subscription goes first, so stopping the step cannot start the next one. _step is
    // then emptied before the step is told to stop.
    _stepDone.Dispose();
    if (auto step = std::move(_step)) {
        step->ForceFinish();
        step->Dispose();
    }
}

}  // namespace Tessera::Tutorial
