#pragma once

#include "common/inventory/Inventory.h"
#include "common/inventory/StarterSetConsumablesConfig.h"
#include "engine/core/IMessagePublisher.h"
#include "game/profile/IUserProfile.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Tessera::Profile {

// A profile that lives in memory only: every counter starts at zero and
// nothing is loaded or saved. For headless play (the simulator, benchmarks)
// and tests, where the player's real save must never be touched.
class MemoryUserProfile final : public IUserProfile {
public:
    explicit MemoryUserProfile(Engine::IMessagePublisher& bus)
        : _inventory(std::make_unique<Common::Inventory>(bus, Common::StarterSetConsumablesConfig({}))) {}

    UserInventory& Inventory() override { return _inventory; }
    const UserInventory& Inventory() const override { return _inventory; }
    UserInfo& Info() override { return _info; }
    const UserInfo& Info() const override { return _info; }
    PlayerStatistics& Statistics() override { return _statistics; }
    const PlayerStatistics& Statistics() const override { return _statistics; }
    void FillData(Common::JsonValue& data) const override { _inventory.FillData(data); }
    void Update(const Common::JsonValue& data) override { _inventory.Update(data); }

    std::int32_t Count(const std::string& uid) const { return _inventory.Inventory().GetConsumableCount(uid); }

private:
    UserInventory _inventory;
    UserInfo _info;
    PlayerStatistics _statistics;
};

}  // namespace Tessera::Profile
