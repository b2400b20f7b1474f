#pragma once

#include "common/loop/IGameLoop.h"
#include "common/timers/ITimersManager.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"

#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Common {

// Ticks its timers on every fixed step of the loop. The table is never changed
// while it is walked (additions wait, removals are marks), so timer handlers
// may add and remove timers freely.
class TimersManager final : public ITimersManager {
public:
    using TimerAddedEvent = Engine::Event<const MultiKey&>;

    explicit TimersManager(IGameLoop& gameLoop);
    TimersManager(const TimersManager&) = delete;
    TimersManager& operator=(const TimersManager&) = delete;

    void AddTimer(std::shared_ptr<Timer> timer) override;
    void RemoveTimer(const MultiKey& key) override;
    std::shared_ptr<Timer> GetTimer(const MultiKey& key) const override;

    std::size_t Count() const { return _order.size(); }

    // Raised when a waiting timer joins the table.
    TimerAddedEvent TimerAdded;

private:
    void OnTickFixed();
    void Enter(std::shared_ptr<Timer> timer);

    IGameLoop& _gameLoop;
    std::unordered_map<MultiKey, std::shared_ptr<Timer>> _timers;
    std::vector<MultiKey> _order;  // ticking order: first entry of each key
    std::deque<std::shared_ptr<Timer>> _toAdd;
    bool _isTicking = false;
    Engine::Subscription _tickSubscription;
};

}  // namespace Common
