#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "game/configs/AudioClipConfig.h"

#include <memory>

namespace Tessera::UI {

// The click sound of a button: every click of the button on its object asks
// the audio manager for the clip.
class ButtonPlayClip final : public Engine::Component {
public:
    explicit ButtonPlayClip(std::shared_ptr<const Configs::AudioClipConfig> audioClipConfig = nullptr)
        : _audioClipConfig(std::move(audioClipConfig)) {}

    const std::shared_ptr<const Configs::AudioClipConfig>& AudioClipConfig() const { return _audioClipConfig; }
    void SetAudioClipConfig(std::shared_ptr<const Configs::AudioClipConfig> config) { _audioClipConfig = std::move(config); }

protected:
    void Start() override;

private:
    std::shared_ptr<const Configs::AudioClipConfig> _audioClipConfig;
    Engine::Subscription _click;
};

}  // namespace Tessera::UI
