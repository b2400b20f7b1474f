/*
 * Answers a request to open the store page with one log line.
 */
#include "game/services/LoggedStorePage.h"

#include "engine/core/Log.h"

namespace Tessera {

void LoggedStorePage::Open() {
    Engine::Log::Info("Store page: this build is in no app store, so the game's page is not opened");
}

}  // namespace Tessera
