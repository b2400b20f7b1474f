#pragma once

#include "common/inventory/IInventory.h"
#include "common/inventory/StarterSetConsumablesConfig.h"
#include "engine/core/IMessagePublisher.h"

#include <optional>
#include <vector>

namespace Engine {
class Resources;
}

namespace Common {

// The store of named counts behind every persisted counter and flag of the
// game. A uid once written stays, whatever its count, until a saved form
// replaces the whole map. Main thread only.
class Inventory final : public IInventory {
public:
    static constexpr const char* ConsumablesKey = "Consumables";

    // Writes the starter set, announced like any other write.
    Inventory(Engine::IMessagePublisher& broadcaster, const StarterSetConsumablesConfig& starterSet);
    // The same with the starter set loaded from its asset.
    Inventory(Engine::IMessagePublisher& broadcaster, const Engine::Resources& resources);

    std::int32_t GetConsumableCount(std::string_view uid) const override;
    std::vector<ConsumablePair> Consumables() const override;
    // Every entry, counts of 0 and below included, in map order.
    const std::vector<ConsumablePair>& GetConsumables() const { return _consumables; }

    void UpdateConsumables(std::vector<ConsumablePair> pairs) override;
    // The map as a compact JSON object text, {"SoundOn":1,"MusicOn":1}, kept
    // as a string value rather than a nested object.
    void FillData(JsonValue& data) const override;
    // Without "Consumables" nothing changes. A valid text replaces the whole
    // map and announces every pair; text that is not a JSON object of 32-bit
    // integer counts is reported and the current counts stay.
    void Update(const JsonValue& data) override;

    // The counts of a saved "Consumables" value, or none when it is not a JSON
    // object text of 32-bit integer counts.
    static std::optional<std::vector<ConsumablePair>> ParseCounts(const JsonValue& value);

private:
    ConsumablePair* Find(std::string_view uid);

    Engine::IMessagePublisher& _broadcaster;
    std::vector<ConsumablePair> _consumables;  // in the order uids were first written
};

}  // namespace Common
