/*
 * Counts each initialisation and logs the tutorial as inactive, starting no step.
 */
#include "game/tutorial/StandInTutorialManager.h"

#include "engine/core/Log.h"

namespace Tessera::Tutorial {

void StandInTutorialManager::Initialize() {
    ++_initializeCount;
    Engine::Log::Info("TUTOR INITIALIZE  active -False");
}

}  // namespace Tessera::Tutorial
