#pragma once

#include "game/messages/BaseMessage.h"

#include <utility>
#include <vector>

namespace Tessera::Messages {

// Move the tutorial hand along these cells, queued on the game view's timeline.
class TutorialHandAnimateMessage final : public BaseRecordMessage {
public:
    explicit TutorialHandAnimateMessage(std::vector<int> pathByCells) : _pathByCells(std::move(pathByCells)) {}
    // Linear cell indices.
    const std::vector<int>& PathByCells() const { return _pathByCells; }

private:
    std::vector<int> _pathByCells;
};

}  // namespace Tessera::Messages
