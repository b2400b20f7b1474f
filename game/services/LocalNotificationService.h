#pragma once

#include "engine/core/Color.h"

#include <string>
#include <string_view>

namespace Tessera {

// Local notifications until the platform's arrive: requests are logged and
// nothing is scheduled.
class LocalNotificationService final {
public:
    LocalNotificationService() = delete;

    static void AddNotification(int id, std::string_view title, std::string_view message, double delaySeconds, Engine::Color color,
                                std::string_view soundName);
    static void RemoveNotification(int id);
    static void CancelAllLocalNotification();
};

}  // namespace Tessera
