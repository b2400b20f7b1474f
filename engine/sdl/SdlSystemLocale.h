#pragma once

#include "engine/platform/ISystemLocale.h"

namespace Engine {

// The system's languages as SDL reports them (on Linux from LANGUAGE, then
// LC_ALL, LC_MESSAGES and LANG). SDL must be started; every call asks anew.
class SdlSystemLocale final : public ISystemLocale {
public:
    std::vector<PreferredLocale> PreferredLocales() const override;
};

}  // namespace Engine
