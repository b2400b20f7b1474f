#pragma once

#include "common/inventory/Inventory.h"
#include "common/inventory/StarterSetConsumablesConfig.h"
#include "game/profile/IReplayManager.h"
#include "game/profile/ITutorialManager.h"
#include "game/profile/IUserProfile.h"

#include <memory>

namespace Tessera::Sim {

// The tutorial as a returning player has it: done.
class NoTutorial final : public Tutorial::ITutorialManager {
public:
    bool IsActiveTutorial() const override { return false; }
    bool CanCapture(int /*cellIndex*/) const override { return true; }
};

// Nothing is ever played back.
class NoReplay final : public Replay::IReplayManager {
public:
    bool IsPlaying() const override { return false; }
};

// A profile kept in memory only: counters start at zero and nothing is saved.
class MemoryProfile final : public Profile::IUserProfile {
public:
    explicit MemoryProfile(Engine::IMessagePublisher& bus)
        : _inventory(std::make_unique<Common::Inventory>(bus, Common::StarterSetConsumablesConfig({}))) {}

    Profile::UserInventory& Inventory() override { return _inventory; }
    const Profile::UserInventory& Inventory() const override { return _inventory; }
    Profile::UserInfo& Info() override { return _info; }
    const Profile::UserInfo& Info() const override { return _info; }
    void FillData(Common::JsonValue& data) const override { _inventory.FillData(data); }
    void Update(const Common::JsonValue& data) override { _inventory.Update(data); }

private:
    Profile::UserInventory _inventory;
    Profile::UserInfo _info;
};

}  // namespace Tessera::Sim
