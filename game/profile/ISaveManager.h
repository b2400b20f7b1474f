#pragma once

#include "engine/core/Event.h"

namespace Tessera::Storages {

// Decides when the profile is saved; whoever saves subscribes to Saving.
class ISaveManager {
public:
    virtual ~ISaveManager() = default;

    virtual Engine::Event<>& Saving() = 0;
    // Starts the periodic save.
    virtual void Initialize() = 0;
};

}  // namespace Tessera::Storages
