#pragma once

#include "engine/core/Color.h"

#include <string_view>

namespace Tessera {

// The platform's local notifications: reminders the system shows the player
// after a delay, even when the game is closed. Scheduling an id again
// replaces its reminder.
class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;

    // delaySeconds from now; an empty sound name is the platform's default sound.
    virtual void AddNotification(int id, std::string_view title, std::string_view message, double delaySeconds, Engine::Color color,
                                 std::string_view soundName) = 0;
    virtual void RemoveNotification(int id) = 0;
    virtual void CancelAllLocalNotification() = 0;
};

}  // namespace Tessera
