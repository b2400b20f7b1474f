/*
 * Connects the theatre's view to the functions of the screen in its model. The view's clicks call
 * the screen's functions, and the screen's Changed event leads back through Refresh, which asks
 * for a fresh Shown and displays it. The model, the view's handle and the subscriptions last from
 * OnInitialize to OnClose.
 */
#include "game/ui/UITheatreController.h"

#include "engine/core/Log.h"
#include "game/ui/UITheatreModel.h"
#include "game/ui/UITheatreView.h"
#include "game/ui/WindowTypes.h"

namespace Tessera::UI {

UITheatreController::UITheatreController(const Common::UIAggregator& aggregator) : Window(aggregator, WindowTypes::Theatre(), false) {}

void UITheatreController::OnInitialize(const std::shared_ptr<const Common::BaseWindowModel>& model) {
    _model = std::dynamic_pointer_cast<const ::UI::Model::UITheatreModel>(model);
    // Changed is the one part that must be there, as it is subscribed to below; the functions are
    // checked before they are called.
    if (!_model || !_model->Of().Changed) {
        Engine::Log::Warning("The replay theatre's window needs the theatre it shows");
        Close(Common::WindowResult::Undefined);
        return;
    }
    UITheatreView* view = CreateView<UITheatreView>("UITheatreView", Common::GUILayer::Windows);
    if (!view) {
        return;
    }
    _view = view->GetHandle<UITheatreView>();
    const auto& screen = _model->Of();
    // Holds the function by reference, not by copy, so the model must stay alive as long as the
    // subscriptions do.
    const auto call = [](const std::function<void()>& action) {
        return [&action] {
            if (action) {
                action();
            }
        };
    };
    _viewEvents += view->PlayClick.Subscribe(call(screen.PlayPause));
    _viewEvents += view->StepBackClick.Subscribe(call(screen.StepBack));
    _viewEvents += view->StepForwardClick.Subscribe(call(screen.StepForward));
    _viewEvents += view->PlayOnClick.Subscribe(call(screen.PlayOn));
    _viewEvents += view->ReviewClick.Subscribe(call(screen.Review));
    _viewEvents += view->DropClick.Subscribe([&screen](int index) {
        if (screen.ChooseDrop) {
            screen.ChooseDrop(index);
        }
    });
    _viewEvents += view->Close.Subscribe(call(screen.Leave));
    _viewEvents += view->SpeedClick.Subscribe([&screen](int index) {
        if (screen.Speed) {
            screen.Speed(index);
        }
    });
    _viewEvents += view->SeekChosen.Subscribe([&screen](float fraction) {
        if (screen.Seek) {
            screen.Seek(fraction);
        }
    });
    // While the finger slides along the bar, the bar and the clock follow it; the board waits for the release.
    _viewEvents += view->SeekMoved.Subscribe([this](float fraction) {
        UITheatreView* shownView = _view.Get();
        if (!shownView || !_model->Of().Shown) {
            return;
        }
        UITheatreView::Shown shown = _model->Of().Shown();
        // Only the time in this copy is replaced: a fraction of 0.25 in a game of 200 seconds
        // shows 50. The screen's own position is untouched.
        shown.Seconds = static_cast<double>(fraction) * shown.DurationSeconds;
        shownView->Display(shown);
    });
    _viewEvents += screen.Changed->Subscribe([this] { Refresh(); });
    // The curve is set once, on opening; Refresh doesn't draw it again.
    if (screen.ScoreCurve) {
        view->SetCurve(screen.ScoreCurve());
    }
    Refresh();
}

void UITheatreController::Refresh() {
    if (UITheatreView* view = _view.Get(); view && _model && _model->Of().Shown) {
        view->Display(_model->Of().Shown());
    }
}

void UITheatreController::OnClose() {
    // Subscriptions go first, because their handlers refer to functions inside the model released
    // below.
    _viewEvents.Dispose();
    _view = {};
    _model.reset();
}

}  // namespace Tessera::UI
