#pragma once

#include "common/windows/Window.h"
#include "engine/core/CompositeSubscription.h"

#include <cstddef>
#include <memory>

namespace Tessera::Locale {
class LocaleService;
}
namespace Tessera::Storages {
class PreferencesStorage;
}

namespace Tessera::UI {

// The language choice from the main menu. A pick takes effect at once on
// every text shown, is remembered for the next start, and closes the window.
class UILanguageController final : public Common::Window {
public:
    // The service and the preferences outlive the window.
    UILanguageController(const Common::UIAggregator& aggregator, Locale::LocaleService& locale, Storages::PreferencesStorage& preferences);

protected:
    void OnInitialize(const std::shared_ptr<const Common::BaseWindowModel>& model) override;
    void OnClose() override;

private:
    void Choose(std::size_t index);

    Locale::LocaleService& _locale;
    Storages::PreferencesStorage& _preferences;
    Engine::CompositeSubscription _viewEvents;
};

}  // namespace Tessera::UI
