#pragma once

#include "common/windows/BaseWindowModel.h"
#include "common/windows/WindowResult.h"
#include "common/windows/WindowType.h"
#include "engine/core/Subscription.h"

#include <functional>
#include <memory>

namespace Common {

// What the window manager requires of a window controller. Controllers are
// registered once and live for the whole run.
class IWindow {
public:
    virtual ~IWindow() = default;

    virtual const WindowType& TypeWindow() const = 0;
    // The window's own flag; the manager goes by the model's.
    virtual bool IsModal() const = 0;
    // Raised when a close begins, with the window as sender.
    [[nodiscard]] virtual Engine::Subscription SubscribeClosingWindow(std::function<void(IWindow& sender)> handler) = 0;
    // Raised when a close has finished, with the result it closed with.
    [[nodiscard]] virtual Engine::Subscription SubscribeClosedWindow(std::function<void(IWindow& sender, WindowResult result)> handler) = 0;
    virtual void Initialize(const std::shared_ptr<const BaseWindowModel>& model) = 0;
    virtual void Close(WindowResult result) = 0;
};

}  // namespace Common
