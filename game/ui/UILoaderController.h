#pragma once

#include "common/windows/Window.h"
#include "engine/core/Subscription.h"

namespace Tessera::UI {

// The loader window: shows the loading screen and, when it is done, says the
// loading is complete.
class UILoaderController final : public Common::Window {
public:
    explicit UILoaderController(const Common::UIAggregator& aggregator);

protected:
    void OnInitialize(const std::shared_ptr<const Common::BaseWindowModel>& model) override;
    void OnClose() override { _done.Dispose(); }

private:
    Engine::Subscription _done;
};

// A window that was planned and never built: opening it only logs an error
// and closes it again.
class UILobbyController final : public Common::Window {
public:
    explicit UILobbyController(const Common::UIAggregator& aggregator);

protected:
    void OnInitialize(const std::shared_ptr<const Common::BaseWindowModel>& model) override;
};

}  // namespace Tessera::UI
