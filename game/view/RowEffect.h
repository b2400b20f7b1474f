#pragma once

#include "engine/scene/Component.h"

namespace Tessera::View {

// The confetti of a removed row: its object's particle systems play while it is shown.
class RowEffect final : public Engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tessera::View
