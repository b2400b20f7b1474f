#pragma once

#include <optional>
#include <string>

namespace Engine {

// The address of the page the game runs in, without its "#..." part, so a
// link to the same page with another "#..." can be made; none outside a
// browser.
class PageAddress final {
public:
    PageAddress() = delete;

    static std::optional<std::string> Current();
};

}  // namespace Engine
