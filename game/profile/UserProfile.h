#pragma once

#include "common/inventory/StarterSetConsumablesConfig.h"
#include "engine/core/IMessagePublisher.h"
#include "engine/storage/IPreferences.h"
#include "game/profile/IUserProfile.h"

namespace Engine {
class Resources;
}

namespace Tessera::Profile {

// The one profile of the run. Built with the starter set, then it takes over
// what an earlier version of the game left under the preferences key "s",
// once: the key is deleted whether or not its text could be read.
class UserProfile final : public IUserProfile {
public:
    static constexpr const char* LegacyKey = "s";
    // The legacy best endless score lands in this consumable.
    static constexpr const char* LegacyMaxValueUid = "MaxValue";

    UserProfile(Engine::IMessagePublisher& broadcaster, const Common::StarterSetConsumablesConfig& starterSet,
                Engine::IPreferences& preferences);
    // The same with the starter set loaded from its asset.
    UserProfile(Engine::IMessagePublisher& broadcaster, const Engine::Resources& resources, Engine::IPreferences& preferences);

    UserInventory& Inventory() override { return _inventory; }
    const UserInventory& Inventory() const override { return _inventory; }
    UserInfo& Info() override { return _info; }
    const UserInfo& Info() const override { return _info; }
    PlayerStatistics& Statistics() override { return _statistics; }
    const PlayerStatistics& Statistics() const override { return _statistics; }
    void FillData(Common::JsonValue& data) const override;
    void Update(const Common::JsonValue& data) override;

private:
    void MigrateLegacy(Engine::IPreferences& preferences);

    UserInventory _inventory;
    UserInfo _info;
    PlayerStatistics _statistics;
};

}  // namespace Tessera::Profile
