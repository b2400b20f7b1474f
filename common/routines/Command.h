#pragma once

#include "common/routines/ICommand.h"

#include <string>

namespace Common {

// Base of the game's commands: a command ends by calling OnDone, which
// disposes it and then raises Done. Whoever handles Done may drop the last
// reference to the command, so nothing may touch the command after OnDone.
class Command : public ICommand {
public:
    DoneEvent& Done() override { return _done; }
    // The command's class name, without namespaces.
    std::string CommandKey() const;

    void Do(const CommandArgs& args) override = 0;
    virtual void OnDone();
    void Dispose() override {}

private:
    DoneEvent _done;
};

}  // namespace Common
