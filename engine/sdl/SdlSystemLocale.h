#pragma once

#include "engine/platform/ISystemLocale.h"

namespace Engine {

// The system's languages as SDL reports them (on Linux and the desktop
// Unixes from LANG, then the list in LANGUAGE). Every call asks anew.
class SdlSystemLocale final : public ISystemLocale {
public:
    std::vector<PreferredLocale> PreferredLocales() const override;
};

}  // namespace Engine
