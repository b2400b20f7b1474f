/*
 * Shows the licence text and handles the player's answer. OnInitialize loads the text into the
 * view and binds both buttons. Accepting stores the consent and closes the window; declining only
 * publishes a request to close the application and leaves the window open.
 */
#include "game/ui/UIPolicyController.h"

#include "common/resources/IResourcesManager.h"
#include "common/resources/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/storage/IPreferences.h"
#include "game/messages/Messages.h"
#include "game/ui/UIPolicy.h"
#include "game/ui/WindowTypes.h"

namespace Tessera::UI {

UIPolicyController::UIPolicyController(const Common::UIAggregator& aggregator, Engine::IPreferences& preferences)
    : Window(aggregator, WindowTypes::Policy(), false), _preferences(preferences) {}

void UIPolicyController::OnInitialize(const std::shared_ptr<const Common::BaseWindowModel>& /*model*/) {
    UIPolicy* view = CreateView<UIPolicy>("UIPolicy", Common::GUILayer::TopWindows);
    if (!view) {
        return;
    }
    const auto license = _Aggregator.ResourcesManager().LoadResource<Common::TextAsset>(LicenseText);
    // Logged on every opening: "False" means that the text was found.
    Engine::Log::Info(std::string("License text missing: ") + (license ? "False" : "True"));
    // A missing text resource still leaves a usable window with empty content and both buttons.
    view->SetContent(license ? license->Text : std::string());
    _viewEvents += view->AcceptClick.Subscribe([this] {
        _preferences.SetInt(LicenseKey, 1);
        // Flushed before closing, so the consent is handed to storage before the window reports
        // its result.
        _preferences.Flush();
        Close(Common::WindowResult::Back);
    });
    _viewEvents += view->DeclineClick.Subscribe([this] { _Aggregator.MessagePublisher().Publish<Messages::CloseApplicationMessage>(0); });
}

void UIPolicyController::OnClose() {
    _viewEvents.Dispose();
}

}  // namespace Tessera::UI
