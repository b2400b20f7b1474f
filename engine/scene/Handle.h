#pragma once

#include <memory>
#include <type_traits>

namespace Engine {

// A weak reference to a scene object or component: it reads as empty once
// the object is destroyed. Never keep the raw pointer across frames.
//
// A handle converts to a handle of any base or interface of its object
// (Handle<IAdsManager> from Handle<AdsManager>), and can be made for an
// interface the object implements that its type does not name (a component
// found through one of its interfaces); either way it still answers empty as
// soon as the object itself is destroyed.
template <class T>
class Handle final {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<T> target) : _object(target.lock().get()), _isDestroyed(&IsDestroyedAs<T>), _target(std::move(target)) {}

    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
        Handle(const Handle<U>& other)  // NOLINT(google-explicit-constructor): a view of the same object
        : _object(other._object), _isDestroyed(other._isDestroyed), _target(other._target) {}

    // part is owner's object seen as T; it lives exactly as long as the owner.
    template <class Owner>
    Handle(const Handle<Owner>& owner, T& part) {
        if (auto locked = owner._target.lock()) {
            _object = owner._object;
            _isDestroyed = owner._isDestroyed;
            _target = std::shared_ptr<T>(locked, &part);
        }
    }

    T* Get() const {
        auto target = _target.lock();
        // Locked, the object is alive, so its own destroyed flag may be read.
        return target && !_isDestroyed(_object) ? target.get() : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsEmpty() const { return Get() == nullptr; }
    void Reset() {
        _target.reset();
        _object = nullptr;
        _isDestroyed = nullptr;
    }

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
