#pragma once

#include "common/routines/Command.h"

#include <functional>
#include <memory>
#include <string_view>

namespace Common {

// A command around a method that takes a completion callback: Do calls the
// method, and the method ends the command by calling the callback. A callback
// called again, after Dispose, or after the command is gone does nothing.
class CommandCallMethod final : public Command {
public:
    using Action = std::function<void(std::function<void()> done)>;

    // The key names the call for the reader; it is not kept.
    CommandCallMethod(std::string_view key, Action action);

    void Do(const CommandArgs& args) override;
    void Dispose() override;

private:
    Action _action;
    std::shared_ptr<bool> _callToken;  // the live call; callbacks of older calls see it gone
};

}  // namespace Common
