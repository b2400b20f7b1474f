#pragma once

#include "engine/core/CompositeSubscription.h"
#include "game/audio/IAudioManager.h"

#include <cstddef>

namespace Tessera::Profile {
class IGameSettings;
}

namespace Tessera::Audio {

// Silence until the mixer arrives: music requests are logged, sound effects
// are counted, nothing is played.
class StandInAudioManager final : public IAudioManager {
public:
    // The settings must outlive the manager.
    explicit StandInAudioManager(Profile::IGameSettings& settings);

    void Initialize() override;
    std::size_t RequestCount() const { return _requests; }

private:
    Profile::IGameSettings& _settings;
    Engine::CompositeSubscription _subscriptions;
    std::size_t _requests = 0;
};

}  // namespace Tessera::Audio
