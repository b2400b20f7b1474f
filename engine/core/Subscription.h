#pragma once

#include <functional>
#include <utility>

namespace Engine {

// The handle of one subscription. Disposing it (or destroying it) removes the
// handler; disposing twice, or after the source is gone, does nothing.
class Subscription final {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe) : _unsubscribe(std::move(unsubscribe)) {}
    ~Subscription() { Dispose(); }

    Subscription(Subscription&& other) noexcept : _unsubscribe(std::exchange(other._unsubscribe, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Dispose();
            _unsubscribe = std::exchange(other._unsubscribe, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    void Dispose() {
        if (auto unsubscribe = std::exchange(_unsubscribe, nullptr)) {
            unsubscribe();
        }
    }
    bool IsActive() const { return static_cast<bool>(_unsubscribe); }

private:
    std::function<void()> _unsubscribe;
};

}  // namespace Engine
