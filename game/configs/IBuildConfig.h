#pragma once

#include "game/configs/EEnvironment.h"

#include <string>

namespace Tessera::Configs {

// What this build is: its version, its audience and its switches.
class IBuildConfig {
public:
    virtual ~IBuildConfig() = default;

    virtual const std::string& Version() const = 0;
    virtual EEnvironment Environment() const = 0;
    virtual const std::string& BundleID() const = 0;
    virtual bool UseTutorial() const = 0;
    virtual bool UseServer() const = 0;
};

}  // namespace Tessera::Configs
