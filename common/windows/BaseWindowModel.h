#pragma once

#include "common/windows/WindowType.h"

#include <cstdint>
#include <utility>

namespace Common {

// The argument of every open request. Immutable: concrete models fix the
// window type in their constructor and add the data their window needs.
class BaseWindowModel {
public:
    explicit BaseWindowModel(WindowType typeWindow, std::int32_t id = 0, bool isModal = false)
        : _typeWindow(std::move(typeWindow)), _id(id), _isModal(isModal) {}
    virtual ~BaseWindowModel() = default;

    const WindowType& TypeWindow() const { return _typeWindow; }
    std::int32_t Id() const { return _id; }
    // The window manager applies the one-modal-window rule by this flag, not
    // by the window's own.
    bool IsModal() const { return _isModal; }

private:
    WindowType _typeWindow;
    std::int32_t _id;
    bool _isModal;
};

}  // namespace Common
