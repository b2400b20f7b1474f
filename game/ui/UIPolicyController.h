#pragma once

#include "common/windows/Window.h"
#include "engine/core/CompositeSubscription.h"

namespace Engine {
class IPreferences;
}

namespace Tessera::UI {

// The licence to accept before the first game. Accepting keeps "LICENSE" =
// 1 in the preferences and closes with Back; declining quits the game. The
// start-up sequence does not show it yet, so it is not registered.
class UIPolicyController final : public Common::Window {
public:
    static constexpr const char* LicenseKey = "LICENSE";
    static constexpr const char* LicenseText = "license/license";

    // The preferences outlive the window.
    UIPolicyController(const Common::UIAggregator& aggregator, Engine::IPreferences& preferences);

protected:
    void OnInitialize(const std::shared_ptr<const Common::BaseWindowModel>& model) override;
    void OnClose() override;

private:
    Engine::IPreferences& _preferences;
    Engine::CompositeSubscription _viewEvents;
};

}  // namespace Tessera::UI
