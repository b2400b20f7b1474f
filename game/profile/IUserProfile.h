#pragma once

#include "common/json/Json.h"
#include "game/profile/PlayerStatistics.h"
#include "game/profile/UserInfo.h"
#include "game/profile/UserInventory.h"

namespace Tessera::Profile {

// Everything the game knows about the player, convertible to and from the
// saved form: a map with "Consumables", "UserInfo" and "Statistics".
class IUserProfile {
public:
    virtual ~IUserProfile() = default;

    virtual UserInventory& Inventory() = 0;
    virtual const UserInventory& Inventory() const = 0;
    virtual UserInfo& Info() = 0;
    virtual const UserInfo& Info() const = 0;
    virtual PlayerStatistics& Statistics() = 0;
    virtual const PlayerStatistics& Statistics() const = 0;
    virtual void FillData(Common::JsonValue& data) const = 0;
    virtual void Update(const Common::JsonValue& data) = 0;
};

}  // namespace Tessera::Profile
