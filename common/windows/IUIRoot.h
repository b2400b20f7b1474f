#pragma once

namespace Engine {
class GameObject;
}

namespace Common {

// The root of the user interface, as the window framework needs it.
class IUIRoot {
public:
    virtual ~IUIRoot() = default;

    // Puts the layer containers under the root's main object, keeping their local placement.
    virtual void AttachLayers(Engine::GameObject& layers) = 0;
};

}  // namespace Common
