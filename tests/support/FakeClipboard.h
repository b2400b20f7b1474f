#pragma once

#include "engine/platform/IClipboard.h"

#include <optional>
#include <string>
#include <string_view>

namespace Tessera::Tests {

// A clipboard in memory, which can be told to refuse what is copied.
class FakeClipboard final : public Engine::IClipboard {
public:
    bool SetText(std::string_view text) override {
        if (IsRefusing) {
            return false;
        }
        Held = std::string(text);
        return true;
    }
    std::optional<std::string> Text() const override { return Held; }

    std::optional<std::string> Held;
    bool IsRefusing = false;
};

}  // namespace Tessera::Tests
