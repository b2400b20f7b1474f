#pragma once

#include "common/storages/BackedUpFile.h"
#include "game/services/ILocalNotifications.h"

#include <cstdint>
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
// shows what a phone would have been asked to show and when. The file keeps
// its last good version beside it; a damaged or oversized one is kept aside
// in one line and the backup, or nothing, answers for it. A file that cannot
// be written keeps the reminders for this run only. Nothing here stops the game.
class LocalNotificationService final : public ILocalNotifications {
public:
    static constexpr const char* FileName = "notifications.json";
    // The game keeps a handful of reminders; a larger file is refused unread.
    static constexpr std::uintmax_t MaxFileBytes = 64 * 1024;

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

    Common::BackedUpFile _file;
    const Engine::WallClock& _clock;
    std::vector<Notification> _scheduled;
};

}  // namespace Tessera
