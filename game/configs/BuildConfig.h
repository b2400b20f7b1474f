#pragma once

#include "game/configs/IBuildConfig.h"

#include <string>
#include <string_view>

namespace Engine {
class Resources;
}

namespace Tessera::Configs {

// The build's settings asset "Configs/BuildConfig":
// {"Environment": "Development", "BundleID": "...", "UseTutorial": true,
//  "UseServer": false, "ExceptionLogUrl": ""}. The version is the build's
// own, not the asset's, so the two cannot disagree.
class BuildConfig final : public IBuildConfig {
public:
    static constexpr std::string_view ResourcePath = "Configs/BuildConfig";

    // A missing asset or a broken field is reported and replaced by its
    // default: Development, no exception log.
    static BuildConfig Load(const Engine::Resources& resources, std::string version);

    const std::string& Version() const override { return _version; }
    EEnvironment Environment() const override { return _environment; }
    const std::string& BundleID() const override { return _bundleId; }
    bool UseTutorial() const override { return _useTutorial; }
    bool UseServer() const override { return _useServer; }
    // Where the remote exception log posts its report: an http or https
    // address, which carries the service's token; empty for none. Never log it.
    const std::string& ExceptionLogUrl() const { return _exceptionLogUrl; }

private:
    std::string _version;
    EEnvironment _environment = EEnvironment::Development;
    std::string _bundleId;
    bool _useTutorial = true;
    bool _useServer = false;
    std::string _exceptionLogUrl;
};

}  // namespace Tessera::Configs
