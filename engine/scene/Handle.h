#pragma once

#include <memory>

namespace Engine {

// A weak reference to a scene object or component: it reads as empty once
// the object is destroyed. Never keep the raw pointer across frames.
template <class T>
class Handle final {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<T> target) : _target(std::move(target)) {}

    T* Get() const {
        auto target = _target.lock();
        return target && !target->IsDestroyed() ? target.get() : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsEmpty() const { return Get() == nullptr; }
    void Reset() { _target.reset(); }

private:
    std::weak_ptr<T> _target;
};

}  // namespace Engine
