/*
 * Maps resource paths to builder functions and runs a builder to put an object tree into a scene.
 * Registering, asking and instantiating share one key function, so spellings that give the same
 * key meet the same entry.
 */
#include "engine/scene/TemplateRegistry.h"

#include "engine/assets/ResourcePath.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Engine {

void TemplateRegistry::Register(std::string_view path, Builder builder) {
    const auto key = ResourcePath::Key(path);
    if (!key) {
        Log::Error("Template path is not a resource path: " + std::string(path));
        return;
    }
    if (_builders.contains(*key)) {
        Log::Warning("Template registered twice, the later one wins: " + std::string(path));
    }
    _builders[*key] = std::move(builder);
}

bool TemplateRegistry::Contains(std::string_view path) const {
    const auto key = ResourcePath::Key(path);
    return key && _builders.contains(*key);
}

GameObject* TemplateRegistry::Instantiate(std::string_view path, Scene& scene) const {
    const auto key = ResourcePath::Key(path);
    // A path that has no key is treated as an unknown one, so a single branch reports both.
    const auto found = key ? _builders.find(*key) : _builders.end();
    if (found == _builders.end()) {
        Log::Error("No template at " + std::string(path));
        return nullptr;
    }
    return &found->second(scene);
}

}  // namespace Engine
