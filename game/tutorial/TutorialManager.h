#pragma once

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "game/configs/TutorialConfig.h"
#include "game/tutorial/ActionFactory.h"
#include "game/tutorial/ITutorialService.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace Engine {
class MessageBus;
class Scene;
}  // namespace Engine
namespace Messages {
class UpdateConsumablesMessage;
}
namespace Tessera::Configs {
class IGamePlayConfig;
}
namespace Tessera::Profile {
class IUserProfile;
}

namespace Tessera::Tutorial {

class TutorialStep;

// Runs the tutorial's script one step after another while the inventory's
// tutorial-complete consumable is 0, and ends it, once, when that count
// becomes anything else: the last step's next id names no step, the player
// skipped, or anyone else wrote it. A script that would trap the player ends
// the tutorial instead: a step id met a second time (a loop of next ids) is
// logged and ends it like an id with no step. Progress is not kept: a new
// run or a game left before the end starts again at step 1 (the last at the
// next game). A replay for a player who has done it leaves the count alone:
// the player's saved game and profile must not learn that it was shown
// again. Everything given must outlive the manager.
class TutorialManager final : public ITutorialService {
public:
    TutorialManager(Configs::TutorialConfig tutorialConfig, const Configs::IGamePlayConfig& gamePlayConfig,
                    Profile::IUserProfile& userProfile, Engine::MessageBus& messageBroker, const Engine::Scene& scene);
    ~TutorialManager() override;
    TutorialManager(const TutorialManager&) = delete;
    TutorialManager& operator=(const TutorialManager&) = delete;

    bool IsActiveTutorial() const override { return _isActiveTutorial; }
    // False only for a cell the running guided move locked.
    bool CanCapture(int cellIndex) const override;
    Engine::Event<>& Completed() override { return _completed; }
    void Initialize() override;
    void Replay() override;
    bool IsReplay() const override { return _isReplay; }
    void Setup(View::IGameView* gameView) override;
    void Finish() override;
    void LockCells(std::vector<int> cells) override { _lockedCells = std::move(cells); }

    // Runs that step, while the tutorial is active; an id with no step ends the tutorial.
    void Start(std::int32_t stepId);
    // The step started last.
    std::int32_t CurrentStepId() const { return _currentStepId; }
    bool IsStepRunning() const { return _step != nullptr; }

private:
    void CheckEnd();
    void OnConsumables(const ::Messages::UpdateConsumablesMessage& message);
    void EndReplay();
    void OnStepDone(std::int32_t nextStepId);
    void StopStep();
    void Complete();

    ActionFactory _actionFactory;
    const Configs::IGamePlayConfig& _gamePlayConfig;
    Engine::MessageBus& _messageBroker;
    Configs::TutorialConfig _tutorialConfig;
    Profile::IUserProfile& _userProfile;
    std::optional<std::vector<int>> _lockedCells;
    Engine::Subscription _observer;
    std::shared_ptr<TutorialStep> _step;
    Engine::Subscription _stepDone;
    std::set<std::int32_t> _startedSteps;
    bool _isRestartPending = false;
    std::int32_t _currentStepId = 0;
    Engine::Event<> _completed;
    bool _isActiveTutorial = false;
    bool _isReplay = false;
};

}  // namespace Tessera::Tutorial
