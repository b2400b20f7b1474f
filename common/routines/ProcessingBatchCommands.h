#pragma once

#include "common/routines/ProcessingCommands.h"
#include "engine/core/Subscription.h"

#include <cstddef>
#include <list>
#include <memory>

namespace Common {

// Starts every queued command at once, in queue order, and raises Completed
// right after starting them, without waiting for any Done. Started commands
// are kept alive until they are done or the list is destroyed.
class ProcessingBatchCommands final : public ProcessingCommands {
public:
    ProcessingBatchCommands() = default;
    ~ProcessingBatchCommands() override;

    void Execute() override;

    std::size_t StartedCount() const { return _started.size(); }

private:
    struct Started {
        std::shared_ptr<ICommand> Command;
        Engine::Subscription Done;
    };

    std::list<Started> _started;
};

}  // namespace Common
