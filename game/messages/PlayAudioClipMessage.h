#pragma once

#include "engine/core/Vector3.h"
#include "game/configs/AudioClipConfig.h"
#include "game/messages/BaseMessage.h"

#include <memory>
#include <utility>

namespace Tessera::Messages {

// A sound request for the audio manager, on the process-wide default bus.
// Every request reuses the one shared instance; keep the config, not the
// message, to remember a request.
class PlayAudioClipMessage final : public BaseMessage<PlayAudioClipMessage> {
public:
    static void Publish(std::shared_ptr<const Configs::AudioClipConfig> config) { Publish(std::move(config), Engine::Vector3{}); }
    static void Publish(std::shared_ptr<const Configs::AudioClipConfig> config, Engine::Vector3 position) {
        auto& message = Message();
        message._config = std::move(config);
        message._position = position;
        message.PublishSelf();
    }

    // None asks for no sound (music: stop).
    const std::shared_ptr<const Configs::AudioClipConfig>& Config() const { return _config; }
    // World position of a positioned sound; zero unless given.
    const Engine::Vector3& Position() const { return _position; }

private:
    friend class BaseMessage<PlayAudioClipMessage>;
    PlayAudioClipMessage() = default;

    std::shared_ptr<const Configs::AudioClipConfig> _config;
    Engine::Vector3 _position;
};

}  // namespace Tessera::Messages
