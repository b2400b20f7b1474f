/*
 * Holds the player's consumable counts as a list of pairs in first-written order, searched from
 * the front. Writes and restores change the list first and publish the message afterwards, so a
 * subscriber that reads back sees the new counts. In the saved form the counts are one JSON text
 * inside a string field, written by FillData and read back through ParseCounts.
 */
#include "common/inventory/Inventory.h"

#include "common/inventory/ConfigAsset.h"
#include "common/messages/UpdateConsumablesMessage.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

namespace Common {

// All or nothing: a text holding {"Score": 5, "Froze": -1} gives none, not just the Score, so a
// damaged save is never half restored.
std::optional<std::vector<ConsumablePair>> Inventory::ParseCounts(const JsonValue& value) {
    if (!value.is_string()) {
        return std::nullopt;
    }
    const auto decoded = Json::Decode(value.get_ref<const std::string&>());
    if (!decoded || !decoded->is_object()) {
        return std::nullopt;
    }
    std::vector<ConsumablePair> pairs;
    pairs.reserve(decoded->size());
    for (const auto& [uid, count] : decoded->items()) {
        const auto number = ToCount(count);
        if (!number) {
            return std::nullopt;
        }
        pairs.push_back({uid, *number});
    }
    return pairs;
}

// The starter set goes through the normal write, so it is also published during construction.
Inventory::Inventory(Engine::IMessagePublisher& broadcaster, const StarterSetConsumablesConfig& starterSet) : _broadcaster(broadcaster) {
    UpdateConsumables(starterSet.GetConsumableModels(StorageType::Undefined));
}

Inventory::Inventory(Engine::IMessagePublisher& broadcaster, const Engine::Resources& resources)
    : Inventory(broadcaster, StarterSetConsumablesConfig::Load(resources)) {}

// Use the pointer at once; a later append or restore can invalidate it.
ConsumablePair* Inventory::Find(std::string_view uid) {
    const auto found =
        std::find_if(_consumables.begin(), _consumables.end(), [uid](const ConsumablePair& pair) { return pair.Uid == uid; });
    return found == _consumables.end() ? nullptr : &*found;
}

std::int32_t Inventory::GetConsumableCount(std::string_view uid) const {
    for (const auto& pair : _consumables) {
        if (pair.Uid == uid) {
            return pair.Count;
        }
    }
    return 0;
}

// Entries at 0 are hidden here but stay in the list, keep their place and are still saved.
std::vector<ConsumablePair> Inventory::Consumables() const {
    std::vector<ConsumablePair> positive;
    std::copy_if(_consumables.begin(), _consumables.end(), std::back_inserter(positive),
                 [](const ConsumablePair& pair) { return pair.Count > 0; });
    return positive;
}

// A uid listed twice ends at its last count, though both pairs are published. Counts must be 0 or
// more, or ParseCounts will refuse the whole save later.
void Inventory::UpdateConsumables(std::vector<ConsumablePair> pairs) {
    for (const auto& pair : pairs) {
        if (auto* entry = Find(pair.Uid)) {
            entry->Count = pair.Count;
        } else {
            _consumables.push_back(pair);
        }
    }
    // Subscribers may write again from inside the delivery: the map is
    // consistent before the message leaves.
    _broadcaster.Publish<Messages::UpdateConsumablesMessage>(std::move(pairs));
}

void Inventory::FillData(JsonValue& data) const {
    auto counts = JsonValue::object();
    for (const auto& pair : _consumables) {
        counts[pair.Uid] = pair.Count;
    }
    data[ConsumablesKey] = Json::Encode(counts);
}

void Inventory::Update(const JsonValue& data) {
    // A profile without the key leaves the counts as they are and logs nothing.
    if (!data.is_object() || !data.contains(ConsumablesKey)) {
        return;
    }
    auto counts = ParseCounts(data[ConsumablesKey]);
    if (!counts) {
        Engine::Log::Error(
            "Inventory: the saved \"Consumables\" is not a JSON object text of whole counts of 0 or more; the current counts are kept");
        return;
    }
    // Replaces the whole list, so a uid absent from the save reads as 0 afterwards. The copy comes
    // first because the next line moves the pairs away.
    _consumables = *counts;
    _broadcaster.Publish<Messages::UpdateConsumablesMessage>(std::move(*counts));
}

}  // namespace Common
