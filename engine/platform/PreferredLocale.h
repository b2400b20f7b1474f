#pragma once

#include <string>

namespace Engine {

// One of the languages the player set their system to, as ISO codes: "de"
// with country "AT", "zh" with "TW". The country may be empty.
struct PreferredLocale {
    std::string Language;
    std::string Country;

    bool operator==(const PreferredLocale&) const = default;
};

}  // namespace Engine
