/*
 * Publishes on the bus found among the scene's services at each call, so nothing is remembered
 * between calls; a null config is passed on like another.
 */
#include "game/audio/SoundRequest.h"

#include "engine/core/IMessagePublisher.h"
#include "engine/scene/Scene.h"
#include "game/messages/PlayAudioClipMessage.h"

#include <utility>

namespace Tessera::Audio {

void RequestSound(const Engine::Scene& scene, std::shared_ptr<const Configs::AudioClipConfig> config, Engine::Vector3 position) {
    if (Engine::IMessagePublisher* bus = scene.Services().Find<Engine::IMessagePublisher>()) {
        bus->Publish<Messages::PlayAudioClipMessage>(std::move(config), position);
    }
}

}  // namespace Tessera::Audio
