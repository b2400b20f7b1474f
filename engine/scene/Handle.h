#pragma once

#include <memory>
#include <type_traits>

namespace Engine {

// A weak reference to a scene object or component: it reads as empty once
// the object is destroyed. Never keep the raw pointer across frames.
//
// A handle converts to a handle of any base or interface of its object
// (Handle<IAdsManager> from Handle<AdsManager>); the converted handle
// still answers empty as soon as the object itself is destroyed.
template <class T>
class Handle final {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<T> target) : _object(target.lock().get()), _isDestroyed(&IsDestroyedAs<T>), _target(std::move(target)) {}

    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
        Handle(const Handle<U>& other)  // NOLINT(google-explicit-constructor): a view of the same object
        : _object(other._object), _isDestroyed(other._isDestroyed), _target(other._target) {}

    T* Get() const {
        auto target = _target.lock();
        // Locked, the object is alive, so its own destroyed flag may be read.
        return target && !_isDestroyed(_object) ? target.get() : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsEmpty() const { return Get() == nullptr; }
    void Reset() { _target.reset(); }

private:
    template <class>
    friend class Handle;

    template <class Object>
    static bool IsDestroyedAs(const void* object) {
        return static_cast<const Object*>(object)->IsDestroyed();
    }

    // The object as its own type knows it, for the destroyed check; read only while _target is locked.
    const void* _object = nullptr;
    bool (*_isDestroyed)(const void*) = nullptr;
    std::weak_ptr<T> _target;
};

}  // namespace Engine
