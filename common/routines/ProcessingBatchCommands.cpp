/*
 * Launches the queued commands without waiting, holding each in a list beside its Done
 * subscription until that fires.
 */
#include "common/routines/ProcessingBatchCommands.h"

namespace Common {

ProcessingBatchCommands::~ProcessingBatchCommands() {
    for (auto& started : _started) {
        started.Done.Dispose();
    }
}

void ProcessingBatchCommands::Execute() {
    while (auto command = Dequeue()) {
        auto& started = _started.emplace_back(Started{command, {}});
        const auto position = std::prev(_started.end());
        // Subscribed before Do, because Done may be raised inside it; list iterators stay valid
        // while other entries come and go.
        started.Done = command->Done().Subscribe([this, position](ICommand&) { _started.erase(position); });
        command->Do({});
    }
    OnAllCommandsDone();
}

}  // namespace Common
