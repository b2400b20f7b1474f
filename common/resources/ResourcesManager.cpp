/*
 * Serves assets and template copies by looking up a loader for the requested type and passing it
 * the path. The constructor registers the three built-in loaders, which read through the engine
 * references given to it, so those must outlive the manager. Template copies bypass the loaders
 * and go straight from the registry into the scene.
 */
#include "common/resources/ResourcesManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"

#include <nlohmann/json.hpp>

#include <cxxabi.h>

#include <cstdlib>
#include <string>

namespace Common {

namespace {

// __cxa_demangle allocates its result with malloc, hence std::free as the deleter. If demangling
// fails, the mangled name is used, so a log line still names the type.
std::string ReadableName(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

}  // namespace

Engine::GameObject* ObjectTemplate::Instantiate(Engine::Scene& scene) const {
    return _registry.Instantiate(_path, scene);
}

ResourcesManager::ResourcesManager(const Engine::Resources& resources, const Engine::TemplateRegistry& templates, Engine::Scene& scene)
    : _resources(resources), _templates(templates), _scene(scene) {
    RegisterLoader<ObjectTemplate>([this](std::string_view path) -> std::shared_ptr<ObjectTemplate> {
        // Checked here so that a missing template shows up as a null resource at load time, not
        // later at Instantiate.
        if (!_templates.Contains(path)) {
            return nullptr;
        }
        // The path is copied because the view need not outlive this call, while the template does.
        return std::make_shared<ObjectTemplate>(_templates, std::string(path));
    });
    RegisterLoader<TextAsset>([this](std::string_view path) -> std::shared_ptr<TextAsset> {
        auto text = _resources.LoadText(path);
        return text ? std::make_shared<TextAsset>(TextAsset{std::move(*text)}) : nullptr;
    });
    RegisterLoader<nlohmann::ordered_json>([this](std::string_view path) -> std::shared_ptr<nlohmann::ordered_json> {
        auto config = _resources.LoadJson(path);
        return config ? std::make_shared<nlohmann::ordered_json>(std::move(*config)) : nullptr;
    });
}

void ResourcesManager::Initialize() {
    _initializationProgress.Raise(*this, 0.0F);
    _initializationProgress.Raise(*this, 1.0F);
    _isInitialized = true;
    _initialized.Raise(*this);
}

std::shared_ptr<void> ResourcesManager::LoadAsset(std::type_index type, std::string_view path) {
    // The match is on the exact type: asking for a base class of a registered type finds nothing.
    const auto loader = _loaders.find(type);
    if (loader == _loaders.end()) {
        Engine::Log::Error("No loader for resources of type " + ReadableName(type.name()) + ": " + std::string(path));
        return nullptr;
    }
    return loader->second(path);
}

Engine::GameObject* ResourcesManager::InstantiateTemplate(std::string_view path) {
    return _templates.Instantiate(path, _scene);
}

// By now the copy is already in the scene, so it must be destroyed or it would stay there with no
// owner.
void ResourcesManager::DiscardCopy(Engine::GameObject& copy, std::string_view path, const std::type_info& missing) {
    Engine::Log::Error("Template " + std::string(path) + " has no " + ReadableName(missing.name()) + " on its root object");
    _scene.Destroy(copy);
}

}  // namespace Common
