#pragma once

#include "common/windows/BaseWindowModel.h"
#include "common/windows/IWindow.h"
#include "common/windows/WindowResult.h"
#include "common/windows/WindowType.h"
#include "engine/core/CompositeSubscription.h"
#include "engine/core/IMessagePublisher.h"
#include "engine/core/IMessageReceiver.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Common {

// The window manager: opens and closes the registered windows on request
// from the bus, keeps at most one modal window open, and announces every
// opened, closing and closed window on the bus. Nothing opens a window by
// calling it; states and windows publish UIOpenWindowMessage and
// UICloseWindowMessage.
class UIManager final {
public:
    // Both sides of the game's bus; they must outlive the manager.
    UIManager(Engine::IMessagePublisher& broadcaster, Engine::IMessageReceiver& receiver);
    ~UIManager();
    UIManager(const UIManager&) = delete;
    UIManager& operator=(const UIManager&) = delete;

    // Registers a window under its key; a second window under the same key
    // replaces the first (which is closed first when it is open).
    void AddWindow(std::shared_ptr<IWindow> window);

    // Opens the window of the model's type. Ignored while that window is open;
    // a modal request while a modal window is open is dropped with a log line,
    // and so is a request for a window that was never registered.
    void ShowWindow(const std::shared_ptr<const BaseWindowModel>& model);
    // Ignored when that window is not open.
    void CloseWindow(const WindowType& key, WindowResult result);
    // Closes every open window, oldest first.
    void CloseAllWindows(WindowResult result);

    // The registered window; throws std::out_of_range ("Invalid key : " and
    // the key) for a key that was never registered.
    IWindow& GetWindow(const WindowType& key) const;
    bool IsRegistered(const WindowType& key) const { return _windows.contains(key); }
    bool IsActiveModalWindow() const { return _activeModal != nullptr; }
    IWindow* GetActiveModalWindow() const { return _activeModal; }
    // The open window under the key, or null.
    IWindow* GetActiveWindow(const WindowType& key) const;
    // The newest open window, or null.
    IWindow* GetTopWindow() const { return _arrWindows.empty() ? nullptr : _arrWindows.back(); }
    // The window opened most recently while it stays open, or null.
    IWindow* LastWindow() const { return _lastWindow; }
    const std::vector<IWindow*>& OpenWindows() const { return _arrWindows; }

    // The back key: the newest open window gets it. True when that window handled it.
    bool OnEscapeClick();

private:
    struct Registration {
        std::shared_ptr<IWindow> Window;
        Engine::CompositeSubscription Subscriptions;
    };

    void OnClosingWindow(IWindow& window);
    void OnClosedWindow(IWindow& window, WindowResult result);
    void Forget(IWindow& window);

    std::vector<IWindow*> _arrWindows;
    Engine::IMessagePublisher& _broadcaster;
    std::unordered_map<WindowType, IWindow*> _openedWindows;
    Engine::IMessageReceiver& _receiver;
    std::unordered_map<WindowType, std::unique_ptr<Registration>> _windows;
    IWindow* _activeModal = nullptr;
    IWindow* _lastWindow = nullptr;
    // Windows replaced while they were in use stay alive until the manager goes.
    std::vector<std::shared_ptr<IWindow>> _replaced;
    Engine::CompositeSubscription _subscriptions;
};

}  // namespace Common
