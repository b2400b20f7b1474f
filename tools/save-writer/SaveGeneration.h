#pragma once

#include "common/inventory/ConsumablePair.h"
#include "common/inventory/IInventoryReadonly.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tessera::Tools {

// One numbered version of a profile, large enough that a save takes a while,
// and self-checking: every count follows from the generation number, so a
// loaded profile is either one whole version or visibly wrong.
struct SaveGeneration {
    static constexpr const char* GenerationUid = "Generation";
    static constexpr int PadCount = 400;

    static std::int32_t PadValue(std::int32_t generation, int pad) { return generation * 7 + pad; }
    static std::string PadUid(int pad) { return "Pad" + std::to_string(pad); }

    static std::vector<Common::ConsumablePair> Pairs(std::int32_t generation) {
        std::vector<Common::ConsumablePair> pairs;
        pairs.reserve(PadCount + 1);
        pairs.push_back({GenerationUid, generation});
        for (int pad = 0; pad < PadCount; ++pad) {
            pairs.push_back({PadUid(pad), PadValue(generation, pad)});
        }
        return pairs;
    }

    // The generation the inventory holds: 0 when it holds none, none when its
    // counts are not those of one generation.
    static std::optional<std::int32_t> Check(const Common::IInventoryReadonly& inventory) {
        const std::int32_t generation = inventory.GetConsumableCount(GenerationUid);
        for (int pad = 0; pad < PadCount; ++pad) {
            const std::int32_t expected = generation == 0 ? 0 : PadValue(generation, pad);
            if (inventory.GetConsumableCount(PadUid(pad)) != expected) {
                return std::nullopt;
            }
        }
        return generation;
    }
};

}  // namespace Tessera::Tools
