#pragma once

#include "engine/core/Subscription.h"

#include <algorithm>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace Engine {

// What a scene's objects find through their scene instead of a process-wide
// list: at most one service of each type, looked up by that exact type. The
// slot only points at a service; whoever provides it keeps it alive and holds
// the registration, so a service is found from Provide until its
// registration is disposed or destroyed, or until the scene ends, whichever
// comes first. A registration that outlives its scene does nothing.
class SceneServices final {
public:
    SceneServices() : _entries(std::make_shared<std::vector<Entry>>()) {}
    SceneServices(const SceneServices&) = delete;
    SceneServices& operator=(const SceneServices&) = delete;

    // Makes service the scene's T, in place of any earlier one (whose
    // registration then removes nothing).
    template <class T>
    [[nodiscard]] Subscription Provide(T& service) {
        const std::type_index type = typeid(T);
        void* const address = &service;
        std::erase_if(*_entries, [&](const Entry& entry) { return entry.Type == type; });
        _entries->push_back({type, address});
        return Subscription([weak = std::weak_ptr<std::vector<Entry>>(_entries), type, address] {
            if (const auto entries = weak.lock()) {
                std::erase_if(*entries, [&](const Entry& entry) { return entry.Type == type && entry.Service == address; });
            }
        });
    }

    // The scene's T, or null when none is provided.
    template <class T>
    T* Find() const {
        const std::type_index type = typeid(T);
        for (const Entry& entry : *_entries) {
            if (entry.Type == type) {
                return static_cast<T*>(entry.Service);
            }
        }
        return nullptr;
    }

private:
    struct Entry {
        std::type_index Type;
        void* Service;
    };

    // Few services per scene: a list beats a map. Shared with the
    // registrations only so that they can tell the scene has ended.
    std::shared_ptr<std::vector<Entry>> _entries;
};

}  // namespace Engine
