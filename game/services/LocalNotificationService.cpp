/*
 * Keeps the scheduled reminders in one list in memory and mirrors that list to a JSON file. The
 * constructor fills the list through Read; adding, removing and cancelling change the list first
 * and then have Write put the whole of it into the file. The list is therefore right for the
 * current run even when a write fails. Due times are stored as absolute calendar seconds, so they
 * keep their meaning across restarts.
 */
#include "game/services/LocalNotificationService.h"

#include "common/json/Json.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"

#include <algorithm>
#include <string>

namespace Tessera {

namespace {

std::string Describe(const LocalNotificationService::Notification& notification) {
    return "Notification " + std::to_string(notification.Id) + " \"" + notification.Title + "\" \"" + notification.Message + "\"";
}

// Checks the four fields Read cannot do without; Color and SoundName may be missing. Each contains
// stands before its [] because a const JSON object has nothing to return for an absent key. An Id
// of 7 passes and 7.5 does not, while the due time may be either kind of number.
bool IsNotification(const Common::JsonValue& entry) {
    return entry.is_object() && entry.contains("Id") && entry["Id"].is_number_integer() && entry.contains("Title") &&
           entry["Title"].is_string() && entry.contains("Message") && entry["Message"].is_string() && entry.contains("DueUnixSeconds") &&
           entry["DueUnixSeconds"].is_number();
}

}  // namespace

LocalNotificationService::LocalNotificationService(const Engine::DataFolder& data, const Engine::WallClock& clock)
    : _file(data, FileName, MaxFileBytes,
            [](std::string_view text, std::string& problem) {
                // Only the outer shape decides whether the file is usable. Entries are judged one
                // by one in Read, so a single bad one does not cost the others.
                const auto root = Common::Json::Decode(text);
                if (root && root->is_array()) {
                    return true;
                }
                problem = "not a JSON list";
                return false;
            }),
      _clock(clock) {
    Read();
}

void LocalNotificationService::AddNotification(int id, std::string_view title, std::string_view message, double delaySeconds,
                                               Engine::Color color, std::string_view soundName) {
    // An id is scheduled at most once after this: a reminder added again replaces the earlier one
    // and moves to the end of the list.
    Erase(id);
    Notification notification;
    notification.Id = id;
    notification.Title = title;
    notification.Message = message;
    // The delay counts from now: at clock time 1000 a delay of 60 is stored as 1060.
    notification.DueUnixSeconds = _clock.NowUnixSeconds() + delaySeconds;
    notification.Color = color;
    notification.SoundName = soundName;
    // Both texts are made before the move below, which leaves the notification's strings
    // unspecified.
    const std::string description = Describe(notification);
    const std::string due = Engine::WallClock::FormatUtc(notification.DueUnixSeconds);
    _scheduled.push_back(std::move(notification));
    if (Write()) {
        Engine::Log::Info(description + " due at " + due + " is kept in " + FileName + "; this platform shows no notifications");
    } else {
        Engine::Log::Warning(description + " due at " + due + " is kept for this run only: " + FileName + " cannot be written");
    }
}

void LocalNotificationService::RemoveNotification(int id) {
    // An unknown id changes nothing, so neither the log nor the file is touched.
    if (Erase(id)) {
        Engine::Log::Info("Notification " + std::to_string(id) + " removed");
        Write();
    }
}

void LocalNotificationService::CancelAllLocalNotification() {
    if (_scheduled.empty()) {
        return;
    }
    _scheduled.clear();
    Engine::Log::Info("Every scheduled notification cancelled");
    Write();
}

bool LocalNotificationService::Erase(int id) {
    return std::erase_if(_scheduled, [id](const Notification& notification) { return notification.Id == id; }) > 0;
}

void LocalNotificationService::Read() {
    // The file tells in one line what it could not use.
    const auto text = _file.Read();
    const auto root = text ? Common::Json::Decode(*text) : std::nullopt;
    if (!root || !root->is_array()) {
        return;
    }
    for (const Common::JsonValue& entry : *root) {
        // A skipped entry also leaves the file at the next Write, which writes only what is in
        // _scheduled.
        if (!IsNotification(entry)) {
            Engine::Log::Warning(std::string("Notifications: an entry of ") + FileName + " is no reminder; it is left out");
            continue;
        }
        Notification notification;
        notification.Id = entry["Id"].get<int>();
        notification.Title = entry["Title"].get<std::string>();
        notification.Message = entry["Message"].get<std::string>();
        notification.DueUnixSeconds = entry["DueUnixSeconds"].get<double>();
        // A missing colour becomes a JSON null, which fails the array test below and leaves the
        // default colour.
        const Common::JsonValue& color = entry.contains("Color") ? entry["Color"] : Common::JsonValue();
        // All four elements must be numbers, since get<float> throws on another type.
        if (color.is_array() && color.size() == 4 && std::all_of(color.begin(), color.end(), [](const auto& c) { return c.is_number(); })) {
            notification.Color = {color[0].get<float>(), color[1].get<float>(), color[2].get<float>(), color[3].get<float>()};
        }
        if (entry.contains("SoundName") && entry["SoundName"].is_string()) {
            notification.SoundName = entry["SoundName"].get<std::string>();
        }
        _scheduled.push_back(std::move(notification));
    }
}

// Rewrites the file from the full list each time; an empty list is written as an empty array,
// which the constructor's check accepts.
bool LocalNotificationService::Write() const {
    Common::JsonValue root = Common::JsonValue::array();
    for (const Notification& notification : _scheduled) {
        Common::JsonValue entry = Common::JsonValue::object();
        entry["Id"] = notification.Id;
        entry["Title"] = notification.Title;
        entry["Message"] = notification.Message;
        entry["DueUnixSeconds"] = notification.DueUnixSeconds;
        // For the reader of the file; the number above is what counts.
        entry["Due"] = Engine::WallClock::FormatUtc(notification.DueUnixSeconds);
        // The four numbers become an array in the order R, G, B, A, which Read relies on.
        entry["Color"] = {notification.Color.R, notification.Color.G, notification.Color.B, notification.Color.A};
        entry["SoundName"] = notification.SoundName;
        root.push_back(std::move(entry));
    }
    return _file.Write(Common::Json::Encode(root));
}

}  // namespace Tessera
