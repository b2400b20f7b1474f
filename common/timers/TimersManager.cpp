/*
 * Advances timers by one fixed time step per loop tick. A tick walks the timers in order, drops
 * the expired ones that are removable, and then lets queued timers in, raising TimerAdded for
 * each. Additions made during a tick or while the loop runs go through that queue; others enter
 * the table directly, without the event.
 */
#include "common/timers/TimersManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Common {

namespace {
// TimerAdded handlers that keep adding timers would otherwise never let a tick end.
constexpr int MaxAdditionsPerTick = 1000;
}  // namespace

TimersManager::TimersManager(IGameLoop& gameLoop)
    : _gameLoop(gameLoop), _tickSubscription(gameLoop.TickFixed().Subscribe([this](IGameLoop&) { OnTickFixed(); })) {}

void TimersManager::AddTimer(std::shared_ptr<Timer> timer) {
    if (!timer) {
        return;
    }
    if (_isTicking || _gameLoop.IsRun()) {
        _toAdd.push_back(std::move(timer));
    } else {
        Enter(std::move(timer));
    }
}

// Only marks the timer: a later walk drops it, once IsRemovable also holds.
void TimersManager::RemoveTimer(const MultiKey& key) {
    if (const auto found = _timers.find(key); found != _timers.end()) {
        found->second->SetIsExpired(true);
    }
}

std::shared_ptr<Timer> TimersManager::GetTimer(const MultiKey& key) const {
    const auto found = _timers.find(key);
    return found != _timers.end() ? found->second : nullptr;
}

void TimersManager::Enter(std::shared_ptr<Timer> timer) {
    const MultiKey key = timer->Key();
    // A replacement keeps its predecessor's place: with A, B in the order, a new A still ticks
    // before B.
    if (!_timers.contains(key)) {
        _order.push_back(key);
    }
    _timers[key] = std::move(timer);
}

void TimersManager::OnTickFixed() {
    if (_isTicking) {
        return;  // a handler stepped the loop again; the walk in progress covers this step
    }
    _isTicking = true;

    // Strong references: a handler may replace or remove a timer being walked.
    std::vector<std::shared_ptr<Timer>> walk;
    walk.reserve(_order.size());
    for (const auto& key : _order) {
        walk.push_back(_timers.at(key));
    }
    std::vector<MultiKey> removed;
    for (const auto& timer : walk) {
        if (timer->IsExpired() && timer->IsRemovable()) {
            removed.push_back(timer->Key());
        } else if (timer->Enabled()) {
            timer->Tick(Engine::Time::FixedDeltaTime);
        }
    }
    // Removal comes before the additions, so a queued timer with the same key as an expired one
    // survives.
    for (const auto& key : removed) {
        _timers.erase(key);
        std::erase(_order, key);
    }

    int additions = 0;
    while (!_toAdd.empty()) {
        // The 1001st pass stops before taking a timer, so that one stays queued.
        if (++additions > MaxAdditionsPerTick) {
            Engine::Log::Warning("Timers keep being added while adding timers; the rest waits for the next tick");
            break;
        }
        auto timer = std::move(_toAdd.front());
        _toAdd.pop_front();
        const MultiKey key = timer->Key();
        Enter(std::move(timer));
        TimerAdded.Raise(key);
    }
    _isTicking = false;
}

}  // namespace Common
