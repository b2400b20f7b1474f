#pragma once

#include <memory>

namespace Engine {

// A weak reference to a scene object or component: it reads as empty once
// the object is destroyed. Never keep the raw pointer across frames.
//
// It can also refer to an interface that a component implements (T without
// IsDestroyed of its own): it then reads as empty once that component is.
template <class T>
class Handle final {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<T> target) : _target(std::move(target)) {}
    // part is owner's object seen as T (an interface it implements).
    template <class Owner>
    Handle(const Handle<Owner>& owner, T& part) {
        if (auto locked = owner._target.lock()) {
            _target = std::shared_ptr<T>(locked, &part);
            _owner = locked.get();
            _isOwnerDestroyed = [](const void* object) { return static_cast<const Owner*>(object)->IsDestroyed(); };
        }
    }

    T* Get() const {
        auto target = _target.lock();
        if (!target) {
            return nullptr;
        }
        // The target shares the owner's lifetime, so the owner is alive while it is locked.
        if (_isOwnerDestroyed) {
            return _isOwnerDestroyed(_owner) ? nullptr : target.get();
        }
        if constexpr (requires(const T& object) { object.IsDestroyed(); }) {
            return target->IsDestroyed() ? nullptr : target.get();
        } else {
            return target.get();
        }
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsEmpty() const { return Get() == nullptr; }
    void Reset() {
        _target.reset();
        _owner = nullptr;
        _isOwnerDestroyed = nullptr;
    }

private:
    template <class>
    friend class Handle;

    std::weak_ptr<T> _target;
    const void* _owner = nullptr;
    bool (*_isOwnerDestroyed)(const void*) = nullptr;
};

}  // namespace Engine
