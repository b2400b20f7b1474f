/*
 * Asks whether to resume a mode's saved game or begin anew. OnInitialize takes the mode from the
 * model, picks the question's text and links the view's buttons. Yes and cancel both go through
 * Answer, which publishes the start message, while close only closes the window.
 */
#include "game/ui/UIContinueGameController.h"

#include "engine/core/Log.h"
#include "game/gameplay/GameMode.h"
#include "game/gameplay/IGameMode.h"
#include "game/messages/Messages.h"
#include "game/ui/UIContinueGameView.h"
#include "game/ui/WindowModels.h"
#include "game/ui/WindowTypes.h"

namespace Tessera::UI {

UIContinueGameController::UIContinueGameController(const Common::UIAggregator& aggregator)
    : Window(aggregator, WindowTypes::ContinueGame(), false) {}

void UIContinueGameController::OnInitialize(const std::shared_ptr<const Common::BaseWindowModel>& model) {
    _model = std::dynamic_pointer_cast<const ::UI::Model::ContinueGameUIModel>(model);
    if (!_model) {
        Engine::Log::Warning("The continue-game window needs the mode to ask about");
        Close(Common::WindowResult::Undefined);
        return;
    }
    UIContinueGameView* view = CreateView<UIContinueGameView>("UIContinueGameView", Common::GUILayer::Windows);
    if (!view) {
        return;
    }
    const GamePlay::IGameMode& mode = _model->Mode();
    // Modes are compared by address, so only the shared Daily and Endless objects match; any other
    // mode gets the stage text.
    view->SetDescription(&mode == &GamePlay::GameMode::Daily()     ? "continue_text_daily"
                         : &mode == &GamePlay::GameMode::Endless() ? "continue_text_endless"
                                                                   : "continue_text_stage");
    _viewEvents += view->YesClick.Subscribe([this] { Answer(false); });
    _viewEvents += view->CancelClick.Subscribe([this] { Answer(true); });
    _viewEvents += view->Close.Subscribe([this] { Close(Common::WindowResult::Undefined); });
}

void UIContinueGameController::Answer(bool isNewGame) {
    // The answer starts the game, and leaving the menu closes this window
    // already; it closes itself only when it is still open.
    const auto model = _model;
    // The local copy keeps the model alive through the publish, since a handler that closes this
    // window makes OnClose reset _model.
    _Aggregator.MessagePublisher().Publish<Messages::StartGameMessage>(isNewGame, model->Mode());
    if (HasView()) {
        Close(Common::WindowResult::Undefined);
    }
}

void UIContinueGameController::OnClose() {
    _viewEvents.Dispose();
    _model.reset();
}

}  // namespace Tessera::UI
