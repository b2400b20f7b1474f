#pragma once

#include "common/timers/TimerType.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Common {

// A timer's identity: its kind and an id within that kind, compared by value.
struct MultiKey {
    TimerType key = TimerType::Undefined;
    std::int32_t val = 0;

    friend bool operator==(const MultiKey& left, const MultiKey& right) = default;
};

}  // namespace Common

template <>
struct std::hash<Common::MultiKey> {
    std::size_t operator()(const Common::MultiKey& key) const noexcept {
        return std::hash<std::int32_t>{}(key.val) ^ std::hash<int>{}(static_cast<int>(key.key));
    }
};
