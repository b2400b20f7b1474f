#include "game/profile/UserProfile.h"

#include "common/inventory/ConfigAsset.h"
#include "common/inventory/Inventory.h"
#include "engine/core/Log.h"
#include "game/gameplay/GameMode.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>
#include <vector>

namespace Tessera::Profile {

namespace {

// What the earlier version saved and the game still uses. Its other members
// ("Sound", "Music", "AdsRewardCount", "AdsTime") are not read at all.
struct LegacyData {
    std::int32_t EndlessMaxScore = 0;
    std::vector<Common::ConsumablePair> Consumables;
    std::int32_t CountInfinityLevelStart = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> LevelNumStart;  // level, starts; in saved order
};

std::optional<std::int32_t> IntMember(const Common::JsonValue& object, const char* key, std::int32_t fallback) {
    const auto found = object.find(key);
    return found == object.end() ? std::optional<std::int32_t>(fallback) : Common::ToInt32(*found);
}

// A member that must be a map when present: none when it is something else.
std::optional<const Common::JsonValue*> MapMember(const Common::JsonValue& object, const char* key) {
    static const Common::JsonValue empty = Common::JsonValue::object();
    const auto found = object.find(key);
    if (found == object.end()) {
        return &empty;
    }
    if (!found->is_object()) {
        return std::nullopt;
    }
    return &*found;
}

// The whole legacy record, or none when any member the game uses is not of
// the expected shape: half a migration would be worse than none.
std::optional<LegacyData> ParseLegacy(std::string_view text) {
    const auto decoded = Common::Json::Decode(text);
    if (!decoded || !decoded->is_object()) {
        return std::nullopt;
    }
    LegacyData legacy;
    const auto maxScore = IntMember(*decoded, "EndlessMaxScore", 0);
    const auto infinityStart = IntMember(*decoded, "_countInfinityLevelStart", 0);
    const auto consumables = MapMember(*decoded, "_consumables");
    const auto levelStarts = MapMember(*decoded, "_levelNumStart");
    if (!maxScore || !infinityStart || !consumables || !levelStarts) {
        return std::nullopt;
    }
    // A count below zero means nothing in the earlier version either; taken
    // over as it is, it would make every later save of the profile refused.
    legacy.EndlessMaxScore = std::max(*maxScore, 0);
    legacy.CountInfinityLevelStart = std::max(*infinityStart, 0);
    for (const auto& [uid, count] : (*consumables)->items()) {
        const auto number = Common::ToInt32(count);
        if (!number) {
            return std::nullopt;
        }
        legacy.Consumables.push_back({uid, std::max(*number, 0)});
    }
    for (const auto& [levelText, count] : (*levelStarts)->items()) {
        std::int32_t level = 0;
        const auto* end = levelText.data() + levelText.size();
        const auto [last, error] = std::from_chars(levelText.data(), end, level);
        const auto number = Common::ToInt32(count);
        if (levelText.empty() || error != std::errc() || last != end || !number) {
            return std::nullopt;
        }
        legacy.LevelNumStart.emplace_back(level, *number);
    }
    return legacy;
}

}  // namespace

UserProfile::UserProfile(Engine::IMessagePublisher& broadcaster, const Common::StarterSetConsumablesConfig& starterSet,
                         Engine::IPreferences& preferences)
    : _inventory(std::make_unique<Common::Inventory>(broadcaster, starterSet)) {
    MigrateLegacy(preferences);
}

UserProfile::UserProfile(Engine::IMessagePublisher& broadcaster, const Engine::Resources& resources, Engine::IPreferences& preferences)
    : UserProfile(broadcaster, Common::StarterSetConsumablesConfig::Load(resources), preferences) {}

void UserProfile::MigrateLegacy(Engine::IPreferences& preferences) {
    if (!preferences.HasKey(LegacyKey)) {
        return;
    }
    const auto legacy = ParseLegacy(preferences.GetString(LegacyKey));
    // Deleted either way: an unreadable record would otherwise be retried,
    // and reported, at every start.
    preferences.DeleteKey(LegacyKey);
    if (!preferences.Flush()) {
        Engine::Log::Warning("User profile: the preferences could not be written; the earlier version's data may be taken over again");
    }
    if (!legacy) {
        Engine::Log::Error("User profile: the earlier version's data under \"s\" cannot be read; nothing of it is taken over");
        return;
    }
    // Added at once rather than one start at a time, so a huge saved count
    // cannot stall the start.
    for (const auto& [level, starts] : legacy->LevelNumStart) {
        _info.AddStarts(level, GamePlay::GameMode::Stage(), starts);
    }
    _info.StartLevel(legacy->CountInfinityLevelStart, GamePlay::GameMode::Endless());
    _inventory.Inventory().UpdateConsumables(legacy->Consumables);
    _inventory.Inventory().UpdateConsumables({{LegacyMaxValueUid, legacy->EndlessMaxScore}});
}

void UserProfile::FillData(Common::JsonValue& data) const {
    _inventory.FillData(data);
    _info.FillData(data);
    _statistics.FillData(data);
}

void UserProfile::Update(const Common::JsonValue& data) {
    // The info first: the inventory's update message is what screens refresh
    // on, and they must find the best scores of the same profile.
    _info.Update(data);
    _statistics.Update(data);
    _inventory.Update(data);
}

}  // namespace Tessera::Profile
