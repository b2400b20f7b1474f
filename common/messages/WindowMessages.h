#pragma once

#include "common/messages/BaseRecordMessage.h"
#include "common/windows/BaseWindowModel.h"
#include "common/windows/IWindow.h"
#include "common/windows/WindowResult.h"
#include "common/windows/WindowType.h"

#include <memory>
#include <utility>

// Requests to the window manager and its announcements. Windows are
// controllers that live for the whole run, so the announcements refer to them.
namespace Messages {

// Opens the window of the model's type unless one of that type is open.
class UIOpenWindowMessage final : public BaseRecordMessage {
public:
    explicit UIOpenWindowMessage(std::shared_ptr<const Common::BaseWindowModel> model) : _model(std::move(model)) {}
    const std::shared_ptr<const Common::BaseWindowModel>& Model() const { return _model; }

private:
    std::shared_ptr<const Common::BaseWindowModel> _model;
};

// The window has been initialised.
class UIOpenedWindowMessage final : public BaseRecordMessage {
public:
    explicit UIOpenedWindowMessage(Common::IWindow& window) : _window(&window) {}
    Common::IWindow& Window() const { return *_window; }

private:
    Common::IWindow* _window;
};

// Closes the open window of that type with that result.
class UICloseWindowMessage final : public BaseRecordMessage {
public:
    UICloseWindowMessage(Common::WindowType windowType, Common::WindowResult windowResult)
        : _windowType(std::move(windowType)), _windowResult(windowResult) {}
    const Common::WindowType& WindowType() const { return _windowType; }
    Common::WindowResult WindowResult() const { return _windowResult; }

private:
    Common::WindowType _windowType;
    Common::WindowResult _windowResult;
};

// A window started closing.
class UIClosingWindowMessage final : public BaseRecordMessage {
public:
    explicit UIClosingWindowMessage(Common::IWindow& window) : _window(&window) {}
    Common::IWindow& Window() const { return *_window; }

private:
    Common::IWindow* _window;
};

// A window has closed; its view no longer exists.
class UIClosedWindowMessage final : public BaseRecordMessage {
public:
    UIClosedWindowMessage(Common::IWindow& window, Common::WindowResult result) : _window(&window), _result(result) {}
    Common::IWindow& Window() const { return *_window; }
    Common::WindowResult Result() const { return _result; }

private:
    Common::IWindow* _window;
    Common::WindowResult _result;
};

// Closes every open window with the result.
class UICloseAllWindowsMessage final : public BaseRecordMessage {
public:
    explicit UICloseAllWindowsMessage(Common::WindowResult result) : _result(result) {}
    Common::WindowResult Result() const { return _result; }

private:
    Common::WindowResult _result;
};

}  // namespace Messages
