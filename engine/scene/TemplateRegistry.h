#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Engine {

class GameObject;
class Scene;

// Object templates: builder functions registered under a resource path
// ("prefabs/UIRoot"), matched case-insensitively. Instantiating one builds a
// fresh object tree at the top of the scene.
class TemplateRegistry final {
public:
    using Builder = std::function<GameObject&(Scene&)>;

    // A second registration under the same path replaces the first, with a warning.
    void Register(std::string_view path, Builder builder);
    bool Contains(std::string_view path) const;
    // Null, with an error line, when nothing is registered under the path.
    GameObject* Instantiate(std::string_view path, Scene& scene) const;

private:
    std::unordered_map<std::string, Builder> _builders;
};

}  // namespace Engine
