#pragma once

#include "common/windows/GUILayer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <map>

namespace Engine {
class GameObject;
}

namespace Common {

// On the root of the layers template: finds the layer containers below it
// (inactive ones too) when its object is created. The draw order of the
// layers is the order of their containers in the template.
class GUILayerHolder final : public Engine::Component {
public:
    // The container of the layer, or null when the template has none (a view
    // of that layer then stays at the scene root).
    Engine::GameObject* GetLayer(GUILayer layer);
    // Looks for the containers again (a template adds them after the holder).
    void Collect();

protected:
    void Awake() override { Collect(); }

private:
    std::map<GUILayer, Engine::Handle<Engine::GameObject>> _layers;
    bool _isCollected = false;
};

}  // namespace Common
