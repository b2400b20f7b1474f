#pragma once

#include "common/windows/Window.h"

namespace Tessera::UI {

// A plain panel kept registered for the requests that name it; nothing in
// the game opens it. Opened, it shows its empty view until closed.
class UIGetPanelController final : public Common::Window {
public:
    explicit UIGetPanelController(const Common::UIAggregator& aggregator);

protected:
    void OnInitialize(const std::shared_ptr<const Common::BaseWindowModel>& model) override;
};

}  // namespace Tessera::UI
