/*
 * Collects move-only subscription handles and disposes them in the order they were added: on
 * request, on destruction, or when another composite is move-assigned over them. It can be filled
 * again after a Dispose.
 */
#pragma once

#include "engine/core/Subscription.h"

#include <cstddef>
#include <vector>

namespace Engine {

// The subscriptions of one owner (a state, a window), dropped together.
class CompositeSubscription final {
public:
    CompositeSubscription() = default;
    ~CompositeSubscription() { Dispose(); }
    CompositeSubscription(CompositeSubscription&&) noexcept = default;
    CompositeSubscription& operator=(CompositeSubscription&& other) noexcept {
        if (this != &other) {
            // The handlers held so far are removed before the other's are taken over.
            Dispose();
            _items = std::move(other._items);
        }
        return *this;
    }
    CompositeSubscription(const CompositeSubscription&) = delete;
    CompositeSubscription& operator=(const CompositeSubscription&) = delete;

    void Add(Subscription subscription) { _items.push_back(std::move(subscription)); }
    CompositeSubscription& operator+=(Subscription subscription) {
        Add(std::move(subscription));
        return *this;
    }

    // Safe when a handler being disposed disposes this composite again.
    void Dispose() {
        // The list moves to a local first, so a nested Dispose finds _items empty, and a
        // subscription added meanwhile stays in _items without disturbing the loop.
        auto items = std::move(_items);
        _items.clear();
        for (auto& item : items) {
            item.Dispose();
        }
    }
    std::size_t Count() const { return _items.size(); }

private:
    std::vector<Subscription> _items;
};

}  // namespace Engine
