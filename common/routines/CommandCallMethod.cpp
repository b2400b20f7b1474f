#include "common/routines/CommandCallMethod.h"

namespace Common {

CommandCallMethod::CommandCallMethod(std::string_view /*key*/, Action action) : _action(std::move(action)) {}

void CommandCallMethod::Do(const CommandArgs& /*args*/) {
    if (!_action) {
        OnDone();  // nothing to wait for
        return;
    }
    _callToken = std::make_shared<bool>(true);
    auto callback = [this, token = std::weak_ptr<bool>(_callToken)] {
        if (token.lock()) {
            OnDone();
        }
    };
    // A copy: the action may end the command, and with it this object, before it returns.
    const Action action = _action;
    action(std::move(callback));
}

void CommandCallMethod::Dispose() {
    _callToken.reset();
}

}  // namespace Common
