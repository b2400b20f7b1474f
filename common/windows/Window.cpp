/*
 * Carries a window controller through each opening and closing. CreateView, meant for a concrete
 * window's OnInitialize, uses the code here to instantiate a template, place it in its layer and
 * adopt the view. Close undoes this in a fixed order and ends with the closed event, after which
 * the same controller can be opened again. Views are held by handles and looked up at each use,
 * since a view's object can be gone before the window closes.
 */
#include "common/windows/Window.h"

#include "common/resources/IResourcesManager.h"
#include "common/resources/ObjectTemplate.h"
#include "common/windows/GUILayerHolder.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <string>

namespace Common {

Window::Window(const UIAggregator& aggregator, WindowType typeWindow, bool isModal)
    : _Aggregator(aggregator), _typeWindow(std::move(typeWindow)), _isModal(isModal) {}

Engine::Subscription Window::SubscribeClosingWindow(std::function<void(IWindow& sender)> handler) {
    return _closingWindow.Subscribe(std::move(handler));
}

Engine::Subscription Window::SubscribeClosedWindow(std::function<void(IWindow& sender, WindowResult result)> handler) {
    return _closedWindow.Subscribe(std::move(handler));
}

void Window::Initialize(const std::shared_ptr<const BaseWindowModel>& model) {
    OnInitialize(model);
}

void Window::Close(WindowResult result) {
    OnClose();
    _closingWindow.Raise(*this);
    if (BaseView* view = _baseView.Get()) {
        view->CloseView();
    }
    // Emptied before the closed event: a receiver may reopen the window there, and CreateView
    // would otherwise answer a remaining old view instead of building a new one.
    _baseView.Reset();
    // Child views belong to this opening as well.
    auto children = std::move(_children);
    // A moved-from vector has no guaranteed content, so it is cleared explicitly.
    _children.clear();
    for (auto& child : children) {
        if (BaseView* view = child.Get()) {
            view->CloseView();
        }
    }
    _closedWindow.Raise(*this, result);
}

// The press only raises the view's Close event; the window closes if the subscriber closes it.
bool Window::EscapeClick() {
    BaseView* view = _baseView.Get();
    return view && view->ClickClose();
}

void Window::SetView(BaseView* view) {
    _baseView = view ? view->GetHandle<BaseView>() : Engine::Handle<BaseView>();
}

Engine::GameObject* Window::InstantiateView(std::string_view name, GUILayer guiLayer) {
    const std::string path = "prefabs/" + std::string(name);
    IResourcesManager& resources = _Aggregator.ResourcesManager();
    const auto found = resources.LoadResource<ObjectTemplate>(path);
    if (!found) {
        Engine::Log::Error("Error : invalid path " + path);
        return nullptr;
    }
    GUILayerHolder& layers = _Aggregator.GuiLayerHolder();
    Engine::GameObject* copy = found->Instantiate(layers.GetScene());
    if (!copy) {
        return nullptr;
    }
    if (guiLayer != GUILayer::Undefined) {
        if (Engine::GameObject* container = layers.GetLayer(guiLayer)) {
            copy->SetParent(container, false);
        }
    }
    return copy;
}

void Window::DiscardView(Engine::GameObject& copy, std::string_view name) {
    Engine::Log::Error("Error : the view template prefabs/" + std::string(name) + " has no view of the window " +
                       _typeWindow.QualifiedName());
    copy.SetActive(false);
    copy.GetScene().Destroy(copy);
}

void Window::Adopt(BaseView& view) {
    view.Show();
    // A child leaves _baseView as it was. CreateView builds nothing once a root view is set, so
    // children have to be created before it.
    if (view.IsRootView()) {
        _baseView = view.GetHandle<BaseView>();
    } else {
        _children.push_back(view.GetHandle<BaseView>());
    }
}

}  // namespace Common
