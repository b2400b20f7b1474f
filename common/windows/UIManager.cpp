/*
 * Turns open and close messages from the bus into calls on registered windows and publishes what
 * becomes of them. ShowWindow records a window as open and then initializes it. Closing runs the
 * other way: the window's own closed event leads to Forget, which drops the record, so a window
 * that closes itself takes the same path as one closed by message. The list, the map and the modal
 * and last pointers together describe what is open.
 */
#include "common/windows/UIManager.h"

#include "common/messages/WindowMessages.h"
#include "common/windows/IEscapeHandle.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <stdexcept>

namespace Common {

UIManager::UIManager(Engine::IMessagePublisher& broadcaster, Engine::IMessageReceiver& receiver)
    : _broadcaster(broadcaster), _receiver(receiver) {
    _subscriptions += _receiver.Receive<::Messages::UICloseWindowMessage>(
        [this](const ::Messages::UICloseWindowMessage& message) { CloseWindow(message.WindowType(), message.WindowResult()); });
    _subscriptions += _receiver.Receive<::Messages::UIOpenWindowMessage>(
        [this](const ::Messages::UIOpenWindowMessage& message) { ShowWindow(message.Model()); });
    _subscriptions += _receiver.Receive<::Messages::UICloseAllWindowsMessage>(
        [this](const ::Messages::UICloseAllWindowsMessage& message) { CloseAllWindows(message.Result()); });
}

UIManager::~UIManager() {
    // Bus handlers and window handlers all capture this. Windows are shared and may outlive the
    // manager, so their subscriptions end here too.
    _subscriptions.Dispose();
    for (auto& [key, registration] : _windows) {
        registration->Subscriptions.Dispose();
    }
}

void UIManager::AddWindow(std::shared_ptr<IWindow> window) {
    if (!window) {
        return;
    }
    const WindowType key = window->TypeWindow();
    if (const auto existing = _windows.find(key); existing != _windows.end()) {
        IWindow& old = *existing->second->Window;
        if (_openedWindows.contains(key)) {
            old.Close(WindowResult::Undefined);
            // Close normally gets here through the closed event; this call covers a window whose
            // Close raises none.
            Forget(old);
        }
        existing->second->Subscriptions.Dispose();
        _replaced.push_back(std::move(existing->second->Window));
        _windows.erase(existing);
    }
    auto registration = std::make_unique<Registration>();
    IWindow& target = *window;
    registration->Subscriptions += target.SubscribeClosingWindow([this](IWindow& sender) { OnClosingWindow(sender); });
    registration->Subscriptions +=
        target.SubscribeClosedWindow([this](IWindow& sender, WindowResult result) { OnClosedWindow(sender, result); });
    registration->Window = std::move(window);
    _windows.emplace(key, std::move(registration));
}

void UIManager::ShowWindow(const std::shared_ptr<const BaseWindowModel>& model) {
    if (!model) {
        return;
    }
    const WindowType& key = model->TypeWindow();
    if (_openedWindows.contains(key)) {
        return;
    }
    const auto registered = _windows.find(key);
    if (registered == _windows.end()) {
        // A window that does not exist cannot be opened; the publisher goes on with its work.
        Engine::Log::Error("Invalid key : " + key.QualifiedName());
        return;
    }
    IWindow& window = *registered->second->Window;
    if (model->IsModal()) {
        // With a modal window open, a second modal request stops here before anything is recorded,
        // while a non-modal one still opens.
        if (_activeModal) {
            Engine::Log::Info("MODAL " + key.QualifiedName());
            return;
        }
        _activeModal = &window;
    }
    _arrWindows.push_back(&window);
    _lastWindow = &window;
    // Recorded before Initialize, so a close or a repeated open request made from inside it
    // already finds the window open.
    _openedWindows.emplace(key, &window);
    window.Initialize(model);
    _broadcaster.Publish<::Messages::UIOpenedWindowMessage>(window);
}

void UIManager::CloseWindow(const WindowType& key, WindowResult result) {
    const auto opened = _openedWindows.find(key);
    if (opened == _openedWindows.end()) {
        return;
    }
    // Copied out before Close, because the closed handler erases this entry and invalidates the
    // iterator.
    IWindow* window = opened->second;
    window->Close(result);
    // The closed handler has forgotten the window; a receiver of the closed
    // message may have opened it again, and then it stays the modal one.
    if (!_openedWindows.contains(key)) {
        if (_activeModal == window) {
            _activeModal = nullptr;
        }
        if (_lastWindow == window) {
            _lastWindow = nullptr;
        }
    }
}

void UIManager::CloseAllWindows(WindowResult result) {
    // Closing erases from _arrWindows, so a copy is walked. With A, B, C in the live list, closing
    // A would move B into its slot and the loop would skip it.
    const std::vector<IWindow*> snapshot = _arrWindows;
    for (IWindow* window : snapshot) {
        window->Close(result);
    }
}

IWindow& UIManager::GetWindow(const WindowType& key) const {
    const auto registered = _windows.find(key);
    if (registered == _windows.end()) {
        throw std::out_of_range("Invalid key : " + key.QualifiedName());
    }
    return *registered->second->Window;
}

IWindow* UIManager::GetActiveWindow(const WindowType& key) const {
    const auto opened = _openedWindows.find(key);
    return opened == _openedWindows.end() ? nullptr : opened->second;
}

bool UIManager::OnEscapeClick() {
    IWindow* top = GetTopWindow();
    // A cast across to an interface IWindow does not derive from. It gives null both when no
    // window is open and when the window ignores the back key.
    auto* handler = dynamic_cast<IEscapeHandle*>(top);
    return handler && handler->EscapeClick();
}

void UIManager::OnClosingWindow(IWindow& window) {
    _broadcaster.Publish<::Messages::UIClosingWindowMessage>(window);
}

void UIManager::OnClosedWindow(IWindow& window, WindowResult result) {
    // Forgotten before the message goes out, so a receiver that asks for this window again is not
    // refused as already open.
    Forget(window);
    // Announced even when the window was not open: a window that closes itself twice reports two closes.
    _broadcaster.Publish<::Messages::UIClosedWindowMessage>(window, result);
}

void UIManager::Forget(IWindow& window) {
    const auto opened = _openedWindows.find(window.TypeWindow());
    // The pointer is compared as well as the key, so a different window open under the same key
    // keeps its entry.
    if (opened != _openedWindows.end() && opened->second == &window) {
        _openedWindows.erase(opened);
        std::erase(_arrWindows, &window);
    }
    if (_activeModal == &window) {
        _activeModal = nullptr;
    }
    // There is no fallback to an older window: with A and then B open, closing B leaves LastWindow
    // null while GetTopWindow returns A.
    if (_lastWindow == &window) {
        _lastWindow = nullptr;
    }
}

}  // namespace Common
