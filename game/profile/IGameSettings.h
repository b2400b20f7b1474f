#pragma once

#include "engine/core/Event.h"

namespace Tessera::Profile {

// The player's two switches, sound effects and music.
class IGameSettings {
public:
    virtual ~IGameSettings() = default;

    virtual bool IsSoundOn() const = 0;
    virtual void SetIsSoundOn(bool value) = 0;
    virtual bool IsMusicOn() const = 0;
    virtual void SetIsMusicOn(bool value) = 0;
    // Reads both switches again from where they are kept.
    virtual void Initialize() = 0;
    // Raised after a switch was set through the settings, and only then.
    virtual Engine::Event<>& Changed() = 0;
};

}  // namespace Tessera::Profile
