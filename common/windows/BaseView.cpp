/*
 * Shows, hides and closes a window's view by switching its game object, and turns clicks on the
 * close button into the Close event. A click does not close the view by itself; that is left to
 * the subscriber of Close.
 */
#include "common/windows/BaseView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Common {

void BaseView::CloseView() {
    Engine::GameObject& object = GetGameObject();
    if (IsDestroyable()) {
        object.SetActive(false);
        GetScene().Destroy(object);
    } else {
        object.SetActive(false);
    }
}

void BaseView::Hide() {
    GetGameObject().SetActive(false);
}

void BaseView::Show() {
    GetGameObject().SetActive(true);
}

void BaseView::ShowCloseButton(bool isShown) {
    if (Engine::GameObject* button = _closeButton.Get()) {
        button->SetActive(isShown);
    }
}

// A button under an inactive parent does not count, so the back key cannot press a hidden button.
bool BaseView::OffersClose() const {
    const Engine::GameObject* button = _closeButton.Get();
    return button && button->IsActiveInHierarchy() && !IsDestroyed() && GetGameObject().IsActiveInHierarchy();
}

bool BaseView::ClickClose() {
    if (!OffersClose()) {
        return false;
    }
    Close.Raise();
    return true;
}

void BaseView::SetCloseButton(Engine::Event<>& clicked, Engine::GameObject& buttonObject) {
    _closeButton = buttonObject.GetHandle();
    _closeClicked = clicked.Subscribe([this] { Close.Raise(); });
}

}  // namespace Common
