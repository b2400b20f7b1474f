#pragma once

#include "game/services/ILocalNotifications.h"

#include <string>
#include <vector>

namespace Engine {
class DataFolder;
class WallClock;
}  // namespace Engine

namespace Tessera {

// Local notifications of builds whose platform shows none (desktop, browser):
// the scheduled reminders are kept in "notifications.json" in the data folder,
// each with the calendar time it is due, and every change is logged, so a run
// shows what a phone would have been asked to show and when. A damaged or
// unreadable file is said once and treated as empty; one that cannot be
// written keeps the reminders for this run only. Nothing here stops the game.
class LocalNotificationService final : public ILocalNotifications {
public:
    static constexpr const char* FileName = "notifications.json";

    struct Notification {
        int Id = 0;
        std::string Title;
        std::string Message;
        double DueUnixSeconds = 0.0;
        Engine::Color Color;
        std::string SoundName;
    };

    // Reads the file. Both must outlive the service.
    LocalNotificationService(const Engine::DataFolder& data, const Engine::WallClock& clock);

    void AddNotification(int id, std::string_view title, std::string_view message, double delaySeconds, Engine::Color color,
                         std::string_view soundName) override;
    void RemoveNotification(int id) override;
    void CancelAllLocalNotification() override;

    // The reminders scheduled, in the order they were added.
    const std::vector<Notification>& Scheduled() const { return _scheduled; }

private:
    void Read();
    bool Write() const;
    bool Erase(int id);

    const Engine::DataFolder& _data;
    const Engine::WallClock& _clock;
    std::vector<Notification> _scheduled;
};

}  // namespace Tessera
