#pragma once

#include "common/resources/IResourcesManager.h"
#include "common/resources/ObjectTemplate.h"

#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace Engine {
class Resources;
class Scene;
class TemplateRegistry;
}  // namespace Engine

namespace Common {

// The resource manager over the engine's resource folder and template
// registry. It knows object templates (ObjectTemplate), text assets
// (TextAsset) and config assets (nlohmann::ordered_json); other layers add
// the asset types they own (audio clips, the mixer) with RegisterLoader.
class ResourcesManager final : public IResourcesManager {
public:
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(std::string_view path)>;

    ResourcesManager(const Engine::Resources& resources, const Engine::TemplateRegistry& templates, Engine::Scene& scene);
    ResourcesManager(const ResourcesManager&) = delete;
    ResourcesManager& operator=(const ResourcesManager&) = delete;

    InitializedEvent& Initialized() override { return _initialized; }
    ProgressEvent& InitializationProgress() override { return _initializationProgress; }
    // Loading needs no preparation: true even before Initialize.
    bool IsInitialized() const override { return true; }
    void Initialize() override;

    // A later registration for the same type replaces the earlier one.
    template <class T>
    void RegisterLoader(Loader<T> loader) {
        _loaders[std::type_index(typeid(T))] = [load = std::move(loader)](std::string_view path) -> std::shared_ptr<void> {
            return load(path);
        };
    }

protected:
    std::shared_ptr<void> LoadAsset(std::type_index type, std::string_view path) override;
    Engine::GameObject* InstantiateTemplate(std::string_view path) override;
    void DiscardCopy(Engine::GameObject& copy, std::string_view path, const std::type_info& missing) override;

private:
    const Engine::Resources& _resources;
    const Engine::TemplateRegistry& _templates;
    Engine::Scene& _scene;
    std::unordered_map<std::type_index, std::function<std::shared_ptr<void>(std::string_view)>> _loaders;
    InitializedEvent _initialized;
    ProgressEvent _initializationProgress;
    bool _isInitialized = false;
};

}  // namespace Common
