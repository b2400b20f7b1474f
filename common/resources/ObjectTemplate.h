#pragma once

#include <string>
#include <string_view>

namespace Engine {
class GameObject;
class Scene;
class TemplateRegistry;
}  // namespace Engine

namespace Common {

// An object template found by resource path. It refers to the registry, which
// outlives every template handed out.
class ObjectTemplate final {
public:
    ObjectTemplate(const Engine::TemplateRegistry& registry, std::string path) : _registry(registry), _path(std::move(path)) {}

    const std::string& Path() const { return _path; }
    // A fresh copy of the template's object tree at the top of the scene; null
    // (with an error line) when the template has gone from the registry.
    Engine::GameObject* Instantiate(Engine::Scene& scene) const;

private:
    const Engine::TemplateRegistry& _registry;
    std::string _path;
};

// A text asset shipped with the game.
struct TextAsset {
    std::string Text;
};

}  // namespace Common
