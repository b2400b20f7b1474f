#pragma once

#include "engine/core/Subscription.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

// A synchronous event: handlers run in subscription order on Raise. Handlers
// may subscribe (new handlers first run at the next Raise), unsubscribe any
// handler including themselves (it is not called again, even later in the
// same Raise), raise the event again, or destroy the event's owner.
template <class... Args>
class Event final {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        if (!_state) {
            _state = std::make_shared<State>();
        }
        auto slot = std::make_shared<Slot>(Slot{std::move(handler), true});
        _state->Slots.push_back(slot);
        return Subscription([weakState = std::weak_ptr<State>(_state), weakSlot = std::weak_ptr<Slot>(slot)] {
            auto liveState = weakState.lock();
            auto liveSlot = weakSlot.lock();
            if (liveState && liveSlot) {
                liveState->Remove(liveSlot.get());
            }
        });
    }

    void Raise(Args... args) const {
        if (!_state) {
            return;
        }
        // Work on a local owner of the state only: a handler may destroy this event.
        auto state = _state;
        ++state->RaiseDepth;
        const std::size_t count = state->Slots.size();
        for (std::size_t i = 0; i < count; ++i) {
            auto slot = state->Slots[i];
            if (slot->IsAlive) {
                slot->Call(args...);
            }
        }
        if (--state->RaiseDepth == 0 && state->HasDeadSlots) {
            state->Compact();
        }
    }

    bool HasSubscribers() const {
        if (!_state) {
            return false;
        }
        for (const auto& slot : _state->Slots) {
            if (slot->IsAlive) {
                return true;
            }
        }
        return false;
    }

private:
    struct Slot {
        Handler Call;
        bool IsAlive;
    };
    struct State {
        std::vector<std::shared_ptr<Slot>> Slots;
        int RaiseDepth = 0;
        bool HasDeadSlots = false;

        void Remove(Slot* target) {
            target->IsAlive = false;
            if (RaiseDepth > 0) {
                // Indices are in use by a Raise further up the stack.
                HasDeadSlots = true;
                return;
            }
            std::erase_if(Slots, [target](const auto& slot) { return slot.get() == target; });
        }
        void Compact() {
            std::erase_if(Slots, [](const auto& slot) { return !slot->IsAlive; });
            HasDeadSlots = false;
        }
    };

    // Made at the first subscription: most events (one per piece of the board)
    // are never subscribed to, and should cost neither an allocation nor a
    // shared count at every raise.
    std::shared_ptr<State> _state;
};

}  // namespace Engine
