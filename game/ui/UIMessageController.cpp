/*
 * Turns a message model into the view's texts and buttons, wrapping each model action so that the
 * window closes before the action runs. The view's close event is held in a subscription that
 * OnClose drops.
 */
#include "game/ui/UIMessageController.h"

#include "engine/core/Log.h"
#include "game/ui/UIMessage.h"
#include "game/ui/WindowModels.h"
#include "game/ui/WindowTypes.h"

#include <string>

namespace Tessera::UI {

UIMessageController::UIMessageController(const Common::UIAggregator& aggregator) : Window(aggregator, WindowTypes::Message(), false) {}

void UIMessageController::OnInitialize(const std::shared_ptr<const Common::BaseWindowModel>& model) {
    const auto message = std::dynamic_pointer_cast<const ::UI::Model::MessageWindowModel>(model);
    // The cast gives null for a missing model or one of another type, and no view is created then.
    // That case and a failed creation both end in the branch below, which closes the window.
    UIMessage* view = message ? CreateView<UIMessage>("UIMessage", Common::GUILayer::Modal) : nullptr;
    if (!view) {
        Engine::Log::Warning("The message window needs a message to show");
        Close(Common::WindowResult::Undefined);
        return;
    }
    _viewEvents += view->Close.Subscribe([this] { Close(Common::WindowResult::Undefined); });
    view->SetTexts(message->Header(), message->Description(), message->DescriptionValues());
    std::vector<std::pair<std::string, std::function<void()>>> buttons;
    for (const auto& [caption, action] : message->Buttons()) {
        buttons.emplace_back(caption, [this, action = action] {
            Close(Common::WindowResult::Undefined);
            // An empty action is allowed: the button then only closes the window.
            if (action) {
                action();
            }
        });
    }
    const std::size_t shown = view->SetButtons(buttons);
    if (shown < buttons.size()) {
        Engine::Log::Warning("The message window shows only " + std::to_string(shown) + " of its " + std::to_string(buttons.size()) +
                             " buttons");
    }
}

void UIMessageController::OnClose() {
    _viewEvents.Dispose();
}

}  // namespace Tessera::UI
