#include "common/routines/ProcessingSequenceCommands.h"

namespace Common {

ProcessingSequenceCommands::~ProcessingSequenceCommands() {
    _currentDone.Dispose();
}

void ProcessingSequenceCommands::Execute() {
    if (!_canExecute) {
        return;
    }
    _canExecute = false;
    // Held here as well: a command finishing inside Do is released by its Done
    // handler while Do is still on the stack.
    auto command = Dequeue();
    if (!command) {
        _canExecute = true;
        OnAllCommandsDone();  // may destroy this list: nothing after it
        return;
    }
    _currentActive = command;
    _currentDone = command->Done().Subscribe([this](ICommand&) { OnCommandDone(); });
    command->Do({});  // may finish the whole list and destroy it: nothing after it
}

void ProcessingSequenceCommands::OnCommandDone() {
    _currentDone.Dispose();
    _currentActive = nullptr;
    _canExecute = true;
    Execute();
}

void ProcessingSequenceCommands::ForceFinish() {
    ProcessingCommands::ForceFinish();
    _currentDone.Dispose();
    auto running = std::move(_currentActive);
    _currentActive = nullptr;
    _canExecute = true;
    if (running) {
        running->Dispose();
    }
}

}  // namespace Common
