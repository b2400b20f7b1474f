#pragma once

#include <cstdint>

namespace Common {

// Where a consumable is kept. A query for Undefined means "all".
enum class StorageType : std::int32_t {
    Undefined = 0,
};

}  // namespace Common
