#pragma once

#include "common/routines/Command.h"
#include "common/routines/ProcessingSequenceCommands.h"
#include "engine/core/Subscription.h"
#include "game/configs/TutorialStepData.h"

#include <memory>
#include <vector>

namespace Tessera::Tutorial {

class ActionFactory;

// One step of the tutorial as a command: its actions before the middle point
// run one after another, then those after it; the step is done when both
// lists are. Each list's commands are built when the list starts, so a
// guided move gets the game view of that moment. The factory must outlive the step.
class TutorialStep final : public Common::Command {
public:
    TutorialStep(Configs::TutorialStepData data, const ActionFactory& factory) : _data(std::move(data)), _factory(factory) {}

    void Do(const Common::CommandArgs& args) override;
    void Dispose() override { _queueDone.Dispose(); }
    // Stops the list running now: its waiting actions are disposed without
    // running and the running one without being done; the step is never done.
    void ForceFinish();

private:
    void Run(const std::vector<Configs::ActionData>& actions, bool isBefore);

    Configs::TutorialStepData _data;
    const ActionFactory& _factory;
    std::unique_ptr<Common::ProcessingSequenceCommands> _commands;
    Engine::Subscription _queueDone;
};

}  // namespace Tessera::Tutorial
