/*
 * Builds sound configs from config assets. The two Load overloads differ only in how they fetch
 * the asset; both pass it to FromAsset, which turns even an unloaded one into a config.
 */
#include "game/configs/AudioClipConfig.h"

#include "common/inventory/ConfigAsset.h"

namespace Tessera::Configs {

namespace {

std::shared_ptr<const AudioClipConfig> FromAsset(const Common::ConfigAsset& asset) {
    // The empty clip name is what makes this config silent: AudioManager::LoadClip returns null
    // for it without asking the resources manager.
    if (!asset.IsLoaded()) {
        return std::make_shared<const AudioClipConfig>(asset.Name(), "", 0.0F, false, false);
    }
    const auto fields = asset.Fields();
    auto volume = fields.Float("_volume", 1.0F, 0.0F);
    // A volume of 1.5 is reported and lowered to 1, so the sound still plays.
    if (volume > 1.0F) {
        fields.Report("_volume", "is above 1; using 1");
        volume = 1.0F;
    }
    return std::make_shared<const AudioClipConfig>(asset.Name(), fields.String("_clip", ""), volume, fields.Bool("_is3d", false),
                                                   fields.Bool("_isLoop", false));
}

}  // namespace

std::shared_ptr<const AudioClipConfig> AudioClipConfig::Load(const Engine::Resources& resources, std::string_view path) {
    return FromAsset(Common::ConfigAsset::Load(resources, path));
}

std::shared_ptr<const AudioClipConfig> AudioClipConfig::Load(const Engine::Resources& resources, std::string_view path,
                                                             const Common::ConfigFields& referrer, std::string_view field) {
    return FromAsset(Common::ConfigAsset::LoadReferenced(resources, path, referrer, field));
}

}  // namespace Tessera::Configs
