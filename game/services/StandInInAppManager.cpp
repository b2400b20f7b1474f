/*
 * Logs a request to start purchasing or to buy a product and does nothing more: no event is raised
 * and no state changes.
 */
#include "game/services/StandInInAppManager.h"

#include "engine/core/Log.h"

#include <string>

namespace Tessera {

void StandInInAppManager::InitializePurchasing() {
    Engine::Log::Info("================ PURCHASING INITIALIZE =====================");
    Engine::Log::Info("Stand-in store: no store in this build");
}

void StandInInAppManager::BuyProductID(std::string_view productId) {
    Engine::Log::Info("Stand-in store: " + std::string(productId) + " cannot be bought in this build");
}

}  // namespace Tessera
