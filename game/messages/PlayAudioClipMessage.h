#pragma once

#include "engine/core/Vector3.h"
#include "game/configs/AudioClipConfig.h"
#include "game/messages/BaseMessage.h"

#include <memory>
#include <utility>

namespace Tessera::Messages {

// A sound request for the audio manager, on the game's bus. Each request is
// a message of its own: a receiver may keep it.
class PlayAudioClipMessage final : public IMessage {
public:
    explicit PlayAudioClipMessage(std::shared_ptr<const Configs::AudioClipConfig> config, Engine::Vector3 position = {})
        : _config(std::move(config)), _position(position) {}

    // None asks for no sound (music: stop).
    const std::shared_ptr<const Configs::AudioClipConfig>& Config() const { return _config; }
    // World position of a positioned sound; zero unless given.
    const Engine::Vector3& Position() const { return _position; }

private:
    std::shared_ptr<const Configs::AudioClipConfig> _config;
    Engine::Vector3 _position;
};

}  // namespace Tessera::Messages
