#pragma once

#include "engine/platform/PreferredLocale.h"

#include <vector>

namespace Engine {

// The languages the player set their system to, most preferred first. The
// list may be empty (a bare "C" locale, a platform that does not say).
class ISystemLocale {
public:
    virtual ~ISystemLocale() = default;

    virtual std::vector<PreferredLocale> PreferredLocales() const = 0;
};

}  // namespace Engine
