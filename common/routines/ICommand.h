#pragma once

#include "engine/core/Event.h"

#include <any>
#include <vector>

namespace Common {

using CommandArgs = std::vector<std::any>;

// One asynchronous piece of work that reports its end through Done (the
// command as sender). Done may be raised inside Do.
class ICommand {
public:
    using DoneEvent = Engine::Event<ICommand&>;

    virtual ~ICommand() = default;

    virtual DoneEvent& Done() = 0;
    virtual void Do(const CommandArgs& args) = 0;
    virtual void Dispose() = 0;
};

}  // namespace Common
