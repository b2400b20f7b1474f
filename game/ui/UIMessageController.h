#pragma once

#include "common/windows/Window.h"
#include "engine/core/CompositeSubscription.h"

namespace Tessera::UI {

// The generic question window: a header, a text and the model's buttons;
// a button closes the window and then runs its action. Closed otherwise
// (its close button, the back key), no action runs.
class UIMessageController final : public Common::Window {
public:
    explicit UIMessageController(const Common::UIAggregator& aggregator);

protected:
    void OnInitialize(const std::shared_ptr<const Common::BaseWindowModel>& model) override;
    void OnClose() override;

private:
    Engine::CompositeSubscription _viewEvents;
};

}  // namespace Tessera::UI
