#pragma once

#include "engine/core/Vector3.h"

#include <memory>

namespace Engine {
class Scene;
}
namespace Tessera::Configs {
class AudioClipConfig;
}

namespace Tessera::Audio {

// Asks the audio manager for a sound from a scene object: the request goes on
// the game's bus, which the game gives its scene as its IMessagePublisher. In
// a scene with no game (a view tested alone) it goes nowhere. No config asks
// for no sound (music: stop).
void RequestSound(const Engine::Scene& scene, std::shared_ptr<const Configs::AudioClipConfig> config, Engine::Vector3 position = {});

}  // namespace Tessera::Audio
