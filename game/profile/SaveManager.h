#pragma once

#include "common/loop/IApplication.h"
#include "common/timers/ITimersManager.h"
#include "engine/core/CompositeSubscription.h"
#include "engine/core/Subscription.h"
#include "game/profile/ISaveManager.h"

#include <memory>

namespace Tessera::Storages {

// Asks for a save on every pause and every resume of the application, on
// quit, and from Initialize on periodically: once on the first tick of the
// timer and then every SAVE_INTERVAL seconds of timer time.
class SaveManager final : public ISaveManager {
public:
    static constexpr double SAVE_INTERVAL = 300.0;

    // Both must outlive the save manager.
    SaveManager(Common::ITimersManager& timersManager, Common::IApplication& application);
    SaveManager(const SaveManager&) = delete;
    SaveManager& operator=(const SaveManager&) = delete;

    Engine::Event<>& Saving() override { return _saving; }
    // A second call leaves the running timer as it is.
    void Initialize() override;

    const std::shared_ptr<Common::Timer>& SaveTimer() const { return _timer; }

private:
    Common::ITimersManager& _timersManager;
    Engine::Event<> _saving;
    Engine::CompositeSubscription _applicationSubscriptions;
    std::shared_ptr<Common::Timer> _timer;
    Engine::Subscription _elapsed;
};

}  // namespace Tessera::Storages
