#pragma once

#include "engine/scene/Component.h"

namespace Tessera::View {

// A one-shot effect that removes itself: t game seconds after it was last
// enabled, its object is destroyed. A disabled effect waits.
class PSAutoDesdroy final : public Engine::Component {
public:
    explicit PSAutoDesdroy(float seconds = 1.0F) : t(seconds) {}

    float t;

protected:
    void OnEnable() override { _left = t; }
    void Update() override;

private:
    double _left = 0.0;
    bool _isDone = false;
};

}  // namespace Tessera::View
