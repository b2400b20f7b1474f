#include "common/windows/GUILayerHolder.h"

#include "common/windows/UILayer.h"
#include "engine/scene/GameObject.h"

#include <vector>

namespace Common {

void GUILayerHolder::Collect() {
    _layers.clear();
    std::vector<UILayer*> layers;
    GetGameObject().GetComponentsInChildren<UILayer>(layers, true);
    for (UILayer* layer : layers) {
        // The first container of a layer wins, as a lookup from the top would find it.
        _layers.try_emplace(layer->Layer(), layer->GetGameObject().GetHandle());
    }
    _isCollected = !layers.empty();
}

Engine::GameObject* GUILayerHolder::GetLayer(GUILayer layer) {
    if (!_isCollected) {
        Collect();
    }
    const auto found = _layers.find(layer);
    return found == _layers.end() ? nullptr : found->second.Get();
}

}  // namespace Common
