#pragma once

namespace Common {

// What a window asks of the view it built.
class IBaseView {
public:
    virtual ~IBaseView() = default;

    // A root view is the window's own; any other is a child the window keeps beside it.
    virtual bool IsRootView() const = 0;
    // Closing destroys a destroyable view's object and only hides any other.
    virtual bool IsDestroyable() const = 0;
    virtual void CloseView() = 0;
    virtual void Hide() = 0;
    virtual void Show() = 0;
};

}  // namespace Common
