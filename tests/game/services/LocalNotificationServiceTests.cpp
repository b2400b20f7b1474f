/*
 * Checks that reminders survive from one service object to the next through a file in the data
 * folder. A test stands in for several runs of the game by building a fresh service over the same
 * folder and calendar, then comparing what it reads with what the earlier one scheduled. The
 * calendar moves with the frames, so due times can be checked exactly.
 */
#include "common/json/Json.h"
#include "engine/storage/DataFolder.h"
#include "game/services/LocalNotificationService.h"
#include "tests/game/services/CalendarWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using Engine::LogLevel;
using Tessera::LocalNotificationService;

constexpr double Day = 24.0 * 60.0 * 60.0;

struct NotificationsTest : ::testing::Test, Tessera::Tests::CalendarWorld {
    // Keeps the service's own order, so comparing the result checks the order as well as the ids.
    std::vector<int> Ids(const LocalNotificationService& service) {
        std::vector<int> ids;
        for (const auto& notification : service.Scheduled()) {
            ids.push_back(notification.Id);
        }
        return ids;
    }
};

TEST_F(NotificationsTest, ScheduledRemindersAreKeptWithTheirDueTimeAcrossRunsUntilRemovedOrCancelled) {
    {
        LocalNotificationService service(data, calendar);
        // Moves the calendar off its start, so a due time counted from the start instead of from
        // the call would show: one day later is 08:00:10, not 08:00:00.
        Wait(10.0);
        service.AddNotification(1, "Can you solve it?", "New Levels are waiting for you to start!", Day, Engine::Color::White(), "");
        service.AddNotification(2, "Second", "Two", 60.0, Engine::Color{0.5F, 0.25F, 0.0F, 1.0F}, "chime");
        service.AddNotification(1, "Again", "Replaced", 2 * Day, Engine::Color::White(), "");
        EXPECT_TRUE(log.Contains(LogLevel::Info,
                                 "Notification 1 \"Can you solve it?\" \"New Levels are waiting for you to start!\" due at "
                                 "2027-01-16T08:00:10.000Z is kept in notifications.json"));
    }
    {
        // The first service is gone by now, so everything found here came from the file.
        LocalNotificationService reread(data, calendar);
        EXPECT_EQ(Ids(reread), (std::vector<int>{2, 1})) << "scheduling an id again replaces its reminder";
        const auto& second = reread.Scheduled()[0];
        EXPECT_EQ(second.Title, "Second");
        // Ten seconds of waiting plus the delay of 60 s gives 1,800,000,070.
        EXPECT_DOUBLE_EQ(second.DueUnixSeconds, Start + 10.0 + 60.0);
        EXPECT_EQ(second.Color, (Engine::Color{0.5F, 0.25F, 0.0F, 1.0F}));
        EXPECT_EQ(second.SoundName, "chime");
        EXPECT_EQ(reread.Scheduled()[1].Message, "Replaced");
        reread.RemoveNotification(2);
    }
    LocalNotificationService last(data, calendar);
    EXPECT_EQ(Ids(last), std::vector<int>{1});
    last.CancelAllLocalNotification();
    // The cancelling service is still alive here, so the empty list must have been written by the
    // call itself and not on destruction.
    EXPECT_TRUE(LocalNotificationService(data, calendar).Scheduled().empty());
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0U);
}

TEST_F(NotificationsTest, ADamagedFileIsSaidOnceKeptAsideAndWhatCanBeReadIsKept) {
    struct Case {
        const char* Text;
        std::vector<int> Kept;
        bool IsKeptAside;
    };
    // The first three texts hold no readable list, so nothing is kept and the whole file is set
    // aside. The last is a list with one bad entry, whose id is text: that entry is dropped, id 3
    // stays, and no copy is made.
    const Case cases[] = {
        {"{not json", {}, true},
        {R"({"Id":1})", {}, true},
        {"\xff\xfe", {}, true},
        {R"([{"Id":"one","Title":"x","Message":"y","DueUnixSeconds":1}, {"Id":3,"Title":"x","Message":"y","DueUnixSeconds":1}])",
         {3},
         false},
    };
    const std::string aside = std::string(LocalNotificationService::FileName) + ".corrupt";
    for (const Case& c : cases) {
        // Without this the last case, which expects no copy, would find the one left by the case
        // before it.
        data.Delete(aside);
        ASSERT_TRUE(data.WriteText(LocalNotificationService::FileName, c.Text));
        log.Clear();
        LocalNotificationService service(data, calendar);
        EXPECT_EQ(Ids(service), c.Kept) << c.Text;
        EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 1U) << c.Text;
        EXPECT_EQ(data.ReadText(aside), c.IsKeptAside ? std::optional<std::string>(c.Text) : std::nullopt) << c.Text;
        service.AddNotification(1, "Can you solve it?", "New Levels are waiting for you to start!", Day, Engine::Color::White(), "");
        // Read while the first service is still alive, so adding writes the file at once. The last
        // case gives 1 kept + 1 added = 2, the others 1.
        EXPECT_EQ(LocalNotificationService(data, calendar).Scheduled().size(), c.Kept.size() + 1) << c.Text << ": written clean";
    }
}

TEST_F(NotificationsTest, AFileThatCannotBeWrittenKeepsTheReminderForThisRunOnly) {
    // A folder that is not empty takes the file's name, so the file can neither be opened for
    // writing nor moved into place.
    std::filesystem::create_directories(temp.Path() / LocalNotificationService::FileName / "x");
    LocalNotificationService service(data, calendar);
    service.AddNotification(1, "Can you solve it?", "New Levels are waiting for you to start!", Day, Engine::Color::White(), "");
    EXPECT_EQ(Ids(service), std::vector<int>{1});
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "is kept for this run only: notifications.json cannot be written"));
}

}  // namespace
