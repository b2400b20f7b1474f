#include "common/routines/ProcessingCommands.h"

namespace Common {

void ProcessingCommands::AddCommand(std::shared_ptr<ICommand> command) {
    if (command) {
        _queue.push_back(std::move(command));
    }
}

std::shared_ptr<ICommand> ProcessingCommands::Dequeue() {
    if (_queue.empty()) {
        return nullptr;
    }
    auto command = std::move(_queue.front());
    _queue.pop_front();
    return command;
}

void ProcessingCommands::OnAllCommandsDone() {
    _completed.Raise(*this);
}

void ProcessingCommands::ForceFinish() {
    // Taken out first: a command's Dispose may add to or finish this list again.
    auto taken = std::move(_queue);
    _queue.clear();
    for (const auto& command : taken) {
        command->Dispose();
    }
}

}  // namespace Common
