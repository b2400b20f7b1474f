#pragma once

#include "common/windows/BaseView.h"
#include "common/windows/GUILayer.h"
#include "common/windows/IEscapeHandle.h"
#include "common/windows/IWindow.h"
#include "common/windows/UIAggregator.h"
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Common {

// The base of every window controller. A controller is created once and
// registered with the window manager; each opening builds a fresh view from
// its template and each close destroys it.
class Window : public IWindow, public IEscapeHandle {
public:
    Window(const UIAggregator& aggregator, WindowType typeWindow, bool isModal);
    ~Window() override = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const WindowType& TypeWindow() const override { return _typeWindow; }
    bool IsModal() const override { return _isModal; }
    [[nodiscard]] Engine::Subscription SubscribeClosingWindow(std::function<void(IWindow& sender)> handler) override;
    [[nodiscard]] Engine::Subscription SubscribeClosedWindow(std::function<void(IWindow& sender, WindowResult result)> handler) override;
    void Initialize(const std::shared_ptr<const BaseWindowModel>& model) override;
    // Unsubscribes (OnClose), announces the close, destroys the views, then
    // announces that the window has closed with the result.
    void Close(WindowResult result) override;

    virtual void Hide() {}
    virtual void Show() {}
    // The back key: does what the view's close button does, when the view
    // offers one. False when the window has nothing to close with.
    bool EscapeClick() override;

    // The open window's root view, or null.
    BaseView* View() const { return _baseView.Get(); }
    bool HasView() const { return static_cast<bool>(_baseView); }

protected:
    // Builds the view and wires it.
    virtual void OnInitialize(const std::shared_ptr<const BaseWindowModel>& model) = 0;
    // Drops the window's subscriptions; runs first in every close.
    virtual void OnClose() {}

    // The view from the template "prefabs/" + name, placed in the layer's
    // container. While the window has a root view, that view is answered and
    // nothing is built. Null, with an error line, when the template is missing
    // or its root has no T.
    template <class T>
    T* CreateView(std::string_view name, GUILayer guiLayer) {
        if (BaseView* current = _baseView.Get()) {
            return dynamic_cast<T*>(current);
        }
        Engine::GameObject* copy = InstantiateView(name, guiLayer);
        if (!copy) {
            return nullptr;
        }
        T* view = copy->GetComponent<T>();
        if (!view) {
            DiscardView(*copy, name);
            return nullptr;
        }
        Adopt(*view);
        return view;
    }
    void SetView(BaseView* view);

    const UIAggregator& _Aggregator;

private:
    Engine::GameObject* InstantiateView(std::string_view name, GUILayer guiLayer);
    void DiscardView(Engine::GameObject& copy, std::string_view name);
    void Adopt(BaseView& view);

    WindowType _typeWindow;
    std::vector<Engine::Handle<BaseView>> _children;
    Engine::Handle<BaseView> _baseView;
    Engine::Event<IWindow&, WindowResult> _closedWindow;
    bool _isModal;
    Engine::Event<IWindow&> _closingWindow;
};

}  // namespace Common
