#pragma once

#include "engine/core/Event.h"
#include "game/messages/StoreMessages.h"

#include <string>

namespace Tessera {

// What a store reports, on the main thread. Reasons are the store's names for them.
struct StoreNotifications {
    Engine::Event<> Initialized;
    Engine::Event<const std::string&> InitializeFailed;
    // A purchase to process: new, restored, or left unfinished by an earlier run.
    Engine::Event<const Messages::StoreProduct&> PurchaseProcessed;
    Engine::Event<const Messages::StoreProduct&, const std::string&> PurchaseFailed;
};

}  // namespace Tessera
