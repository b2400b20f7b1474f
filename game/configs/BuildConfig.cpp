/*
 * Reads the build's settings from a config asset, with a fallback for each field so that one bad
 * value does not spoil the rest. The version comes from the caller, not from the asset.
 */
#include "game/configs/BuildConfig.h"

#include "common/inventory/ConfigAsset.h"

#include <utility>

namespace Tessera::Configs {

namespace {

bool IsWebAddress(std::string_view text) {
    return text.rfind("http://", 0) == 0 || text.rfind("https://", 0) == 0;
}

}  // namespace

BuildConfig BuildConfig::Load(const Engine::Resources& resources, std::string version) {
    const auto asset = Common::ConfigAsset::Load(resources, ResourcePath);
    const auto fields = asset.Fields();
    BuildConfig config;
    config._version = std::move(version);
    // The default is the name of the environment the config already holds.
    const std::string environment = fields.String("Environment", std::string(ToString(config._environment)));
    if (const auto parsed = ParseEnvironment(environment)) {
        config._environment = *parsed;
    } else {
        fields.Report("Environment", "is not Development, Test or Production; Development is used");
    }
    config._bundleId = fields.String("BundleID", {});
    config._useTutorial = fields.Bool("UseTutorial", config._useTutorial);
    config._useServer = fields.Bool("UseServer", config._useServer);
    config._exceptionLogUrl = fields.String("ExceptionLogUrl", {});
    if (!config._exceptionLogUrl.empty() && !IsWebAddress(config._exceptionLogUrl)) {
        // The address itself stays out of the log: it carries the service's token.
        fields.Report("ExceptionLogUrl", "is not an http or https address; no exception report is sent");
        // Cleared, so a rejected address looks the same to callers as one that was not set.
        config._exceptionLogUrl.clear();
    }
    return config;
}

}  // namespace Tessera::Configs
