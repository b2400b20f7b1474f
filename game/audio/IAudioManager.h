#pragma once

namespace Tessera::Audio {

// Music and sound effects; the requests arrive as PlayAudioClipMessage on the game's bus.
class IAudioManager {
public:
    virtual ~IAudioManager() = default;

    // Applies the sound and music switches.
    virtual void Initialize() = 0;
};

}  // namespace Tessera::Audio
