#pragma once

#include "common/routines/ICommand.h"
#include "engine/core/Event.h"

#include <memory>

namespace Common {

// A list of commands run for one job; Completed (the list as sender) says the
// list has done its part.
class IProcessingCommands {
public:
    using CompletedEvent = Engine::Event<IProcessingCommands&>;

    virtual ~IProcessingCommands() = default;

    virtual CompletedEvent& Completed() = 0;
    virtual void AddCommand(std::shared_ptr<ICommand> command) = 0;
    virtual void StartExecute() = 0;
};

}  // namespace Common
