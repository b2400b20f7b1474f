#include "game/services/LocalNotificationService.h"

#include "engine/core/Log.h"

namespace Tessera {

void LocalNotificationService::AddNotification(int id, std::string_view title, std::string_view message, double delaySeconds,
                                               Engine::Color /*color*/, std::string_view /*soundName*/) {
    Engine::Log::Info("Stand-in notifications: " + std::to_string(id) + " \"" + std::string(title) + "\" \"" + std::string(message) +
                      "\" in " + std::to_string(static_cast<long long>(delaySeconds)) + " s is not scheduled in this build");
}

void LocalNotificationService::RemoveNotification(int /*id*/) {}

void LocalNotificationService::CancelAllLocalNotification() {}

}  // namespace Tessera
