#pragma once

#include "common/windows/IBaseView.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Engine {
class GameObject;
}

namespace Common {

// The scene component on the root of a window's view template. Views only
// show and report: the window wires their callbacks and decides.
class BaseView : public Engine::Component, public IBaseView {
public:
    bool IsRootView() const override { return true; }
    bool IsDestroyable() const override { return true; }
    // Destroys the view's object (at the end of the frame; it is hidden at
    // once, so nothing of it is drawn or touched any more).
    void CloseView() override;
    void Hide() override;
    void Show() override;

    // Raised when the close button is clicked.
    Engine::Event<> Close;

    // Shows or hides the close button, when there is one.
    void ShowCloseButton(bool isShown);
    // True while a close button is wired and shown.
    bool OffersClose() const;
    // What the close button does, for the back key: raises Close when the
    // view offers a close. True when it did.
    bool ClickClose();

protected:
    // Makes a button of the view its close button: its clicks raise Close.
    // The view's own templates call it with their button's click event.
    void SetCloseButton(Engine::Event<>& clicked, Engine::GameObject& buttonObject);

private:
    Engine::Handle<Engine::GameObject> _closeButton;
    Engine::Subscription _closeClicked;
};

}  // namespace Common
