#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {
class Resources;
}

namespace Common {
class ConfigFields;
}

namespace Tessera::Configs {

// One sound request: the clip and how to play it. An asset of its own,
// {"_clip": "<resource path of the sound>", "_volume": 0.8, "_is3d": false, "_isLoop": false}.
class AudioClipConfig final {
public:
    AudioClipConfig(std::string name, std::string clip, float volume, bool is3d, bool isLoop)
        : _name(std::move(name)), _clip(std::move(clip)), _volume(volume), _is3d(is3d), _isLoop(isLoop) {}

    // The asset at the path. A missing or broken asset is reported and gives
    // a config without a clip, which plays nothing; never null.
    static std::shared_ptr<const AudioClipConfig> Load(const Engine::Resources& resources, std::string_view path);
    // The same for an asset another asset's field refers to.
    static std::shared_ptr<const AudioClipConfig> Load(const Engine::Resources& resources, std::string_view path,
                                                       const Common::ConfigFields& referrer, std::string_view field);

    // The asset's own name.
    const std::string& Name() const { return _name; }
    // Resource path of the sound; empty for none.
    const std::string& Clip() const { return _clip; }
    // 0 to 1.
    float Volume() const { return _volume; }
    bool Is3d() const { return _is3d; }
    // A music track; otherwise a one-shot sound effect.
    bool IsLoop() const { return _isLoop; }

private:
    std::string _name;
    std::string _clip;
    float _volume;
    bool _is3d;
    bool _isLoop;
};

}  // namespace Tessera::Configs
