#pragma once

#include "common/routines/ProcessingCommands.h"
#include "engine/core/Subscription.h"

#include <memory>

namespace Common {

// Runs its commands one after another: each starts when the previous one is
// done, nested in that Done when it comes inside Do. Completed is raised when
// the queue runs dry; commands added later wait for the next StartExecute.
class ProcessingSequenceCommands final : public ProcessingCommands {
public:
    ProcessingSequenceCommands() = default;
    ~ProcessingSequenceCommands() override;

    void Execute() override;
    // Also disposes the running command; it can no longer advance the list.
    void ForceFinish() override;

    bool IsRunning() const { return _currentActive != nullptr; }
    const std::shared_ptr<ICommand>& CurrentActive() const { return _currentActive; }

private:
    void OnCommandDone();

    bool _canExecute = true;
    std::shared_ptr<ICommand> _currentActive;
    Engine::Subscription _currentDone;
};

}  // namespace Common
