#pragma once

#include "common/windows/GUILayer.h"
#include "engine/scene/Component.h"

namespace Common {

// Marks its object as the container of one layer of window views.
class UILayer final : public Engine::Component {
public:
    UILayer() = default;
    explicit UILayer(GUILayer layer) : _layer(layer) {}

    GUILayer Layer() const { return _layer; }
    void SetLayer(GUILayer layer) { _layer = layer; }

private:
    GUILayer _layer = GUILayer::Undefined;
};

}  // namespace Common
