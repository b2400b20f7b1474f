#pragma once

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace Common {

// Assets shipped with the game, by resource path ("prefabs/UIRoot"), and new
// copies of object templates. Main thread only; every load is synchronous.
class IResourcesManager {
public:
    using InitializedEvent = Engine::Event<IResourcesManager&>;
    using ProgressEvent = Engine::Event<IResourcesManager&, float>;

    virtual ~IResourcesManager() = default;

    virtual InitializedEvent& Initialized() = 0;
    // Progress of initialisation, from 0 to 1.
    virtual ProgressEvent& InitializationProgress() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;

    // The asset of type T at the path, or null when there is none.
    template <class T>
    std::shared_ptr<T> LoadResource(std::string_view path) {
        return std::static_pointer_cast<T>(LoadAsset(typeid(T), path));
    }

    // A new copy of the template at the path, placed at the top of the scene,
    // answered by the component T of its root object. When there is no such
    // template, or its root has no T, the answer is null with an error line (a
    // copy without T is destroyed at the end of the frame): every caller passes
    // templates that ship with the game, so this is a packaging fault to log,
    // not a reason to stop the game.
    template <class T>
    T* FromComponentInNewTemplateResource(std::string_view path) {
        Engine::GameObject* copy = InstantiateTemplate(path);
        if (!copy) {
            return nullptr;
        }
        if (T* component = copy->GetComponent<T>()) {
            return component;
        }
        DiscardCopy(*copy, path, typeid(T));
        return nullptr;
    }

protected:
    // Null when there is no asset of that type at the path.
    virtual std::shared_ptr<void> LoadAsset(std::type_index type, std::string_view path) = 0;
    // Null, with an error line, when no template is at the path.
    virtual Engine::GameObject* InstantiateTemplate(std::string_view path) = 0;
    virtual void DiscardCopy(Engine::GameObject& copy, std::string_view path, const std::type_info& missing) = 0;
};

}  // namespace Common
