#pragma once

#include "common/routines/IProcessingCommands.h"

#include <cstddef>
#include <deque>
#include <memory>

namespace Common {

// The queue shared by the command lists. The list owns its queued commands.
class ProcessingCommands : public IProcessingCommands {
public:
    ProcessingCommands() = default;
    ProcessingCommands(const ProcessingCommands&) = delete;
    ProcessingCommands& operator=(const ProcessingCommands&) = delete;

    CompletedEvent& Completed() override { return _completed; }
    std::size_t Count() const { return _queue.size(); }

    // Appends; a null command is ignored.
    void AddCommand(std::shared_ptr<ICommand> command) override;
    // The first queued command, or null when the queue is empty.
    std::shared_ptr<ICommand> Dequeue();
    virtual void OnAllCommandsDone();
    virtual void Execute() {}
    void StartExecute() override { Execute(); }
    // Disposes every queued command, in queue order, and empties the queue.
    // Completed is not raised.
    virtual void ForceFinish();

private:
    CompletedEvent _completed;
    std::deque<std::shared_ptr<ICommand>> _queue;
};

}  // namespace Common
