#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The system's clipboard of text: what the player copies out of the game and
// pastes into it.
class IClipboard {
public:
    virtual ~IClipboard() = default;

    // False when the platform took nothing (no clipboard, or it refused).
    virtual bool SetText(std::string_view text) = 0;
    // None when the clipboard holds no text or cannot be read.
    virtual std::optional<std::string> Text() const = 0;
};

}  // namespace Engine
