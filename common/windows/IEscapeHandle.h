#pragma once

namespace Common {

// Something that may answer the back key (Escape, Backspace, a phone's back button).
class IEscapeHandle {
public:
    virtual ~IEscapeHandle() = default;

    // True when the press was handled here and should go no further.
    virtual bool EscapeClick() = 0;
};

}  // namespace Common
