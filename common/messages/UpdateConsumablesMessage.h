#pragma once

#include "common/inventory/ConsumablePair.h"
#include "common/messages/BaseMessage.h"

#include <string_view>
#include <utility>
#include <vector>

namespace Messages {

// Announces a change of the inventory: the pairs just written, counts absolute
// (not deltas), in the order they were written.
class UpdateConsumablesMessage final : public BaseMessage {
public:
    explicit UpdateConsumablesMessage(std::vector<Common::ConsumablePair> consumableData) : _consumableData(std::move(consumableData)) {}
    const std::vector<Common::ConsumablePair>& ConsumableData() const { return _consumableData; }
    // True when one of the pairs names the uid.
    bool Contains(std::string_view uid) const {
        for (const auto& pair : _consumableData) {
            if (pair.Uid == uid) {
                return true;
            }
        }
        return false;
    }

private:
    std::vector<Common::ConsumablePair> _consumableData;
};

}  // namespace Messages
