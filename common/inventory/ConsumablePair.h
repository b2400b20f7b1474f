#pragma once

#include <cstdint>
#include <string>

namespace Common {

// One consumable count: the uid of a consumable and an absolute count.
struct ConsumablePair {
    std::string Uid;
    std::int32_t Count = 0;

    bool operator==(const ConsumablePair&) const = default;
};

}  // namespace Common
