/*
 * Plays daily tries against records kept in a temporary folder and checks what each try is worth
 * and what is read back from disk. A try starts with BeginTry, which settles whether it is ranked
 * or practice, and Report then brings in its score, whether it is over, its pace and its replay.
 * Building another DailyRecords on the same folder stands for starting the game again. The later
 * tests damage the file and check what is loaded in its place.
 */
#include "game/profile/DailyRecords.h"

#include "engine/core/LogCapture.h"
#include "engine/storage/DataFolder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

using Tessera::GamePlay::DailyDate;
using Tessera::Profile::DailyRecords;
using Tessera::Profile::DailyTryKind;

namespace {

// The parse result is dereferenced without a check, so the text must name a real calendar day.
DailyDate Date(const char* text) {
    return *DailyDate::Parse(text);
}

// The folder is built from temp's path, so temp has to be declared first. Tests may move today
// forward to play on several days.
struct DailyRecordsFixture : ::testing::Test {
    Tessera::Tests::TempFolder temp;
    Engine::DataFolder folder{temp.Path()};
    DailyDate today = Date("2027-01-04");

    // A try of `day` played to `score` and lost (or left, when not over).
    DailyTryKind Play(DailyRecords& records, DailyDate day, int score, bool isOver = true, bool isRelaxed = false) {
        // BeginTry has to come first, as it fills the slot that Report scores. The replay text
        // carries the score, so a test can tell which try's replay was kept.
        const DailyTryKind kind = records.BeginTry(day, today, isRelaxed);
        records.Report(score, isOver, isRelaxed, "replay of " + std::to_string(score));
        return kind;
    }
};

}  // namespace

TEST_F(DailyRecordsFixture, OnlyTodaysFirstTryAtTheNormalPaceIsRanked) {
    struct Case {
        const char* Name;
        const char* Day;
        bool IsRelaxed;
        bool IsPlayedBefore;
        DailyTryKind Expected;
    };
    const Case cases[] = {
        {"today's first", "2027-01-04", false, false, DailyTryKind::Ranked},
        {"today's second", "2027-01-04", false, true, DailyTryKind::Practice},
        {"a past day", "2027-01-01", false, false, DailyTryKind::Practice},
        {"a day to come", "2027-01-05", false, false, DailyTryKind::Practice},
        {"the relaxed pace", "2027-01-04", true, false, DailyTryKind::Practice},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.Name);
        // The cases share one folder, so each begins by deleting the records file.
        folder.Delete(DailyRecords::FileName);
        DailyRecords records(folder);
        // The extra try uses up the day's ranked one, so the BeginTry below gets Practice for the
        // same day and pace.
        if (sample.IsPlayedBefore) {
            Play(records, Date(sample.Day), 10);
        }
        EXPECT_EQ(records.BeginTry(Date(sample.Day), today, sample.IsRelaxed), sample.Expected);
        ASSERT_TRUE(records.SlotTry().has_value());
        // The slot must agree with what BeginTry answered, since a continued try takes its kind
        // from the slot.
        EXPECT_EQ(records.SlotTry()->Kind, sample.Expected);
    }
}

TEST_F(DailyRecordsFixture, ARankedTryLeftMidGameContinuesRankedAndItsLossIsFinal) {
    {
        // The inner scope ends this object before the next is built, so the second one knows just
        // what reached the file.
        DailyRecords records(folder);
        EXPECT_EQ(records.BeginTry(today, today, false), DailyTryKind::Ranked);
        records.Report(120, false, false, "left at 120");
    }
    // The game starts again: the slot still holds the ranked try, and its score so far is the day's.
    DailyRecords records(folder);
    ASSERT_TRUE(records.SlotTry().has_value());
    EXPECT_EQ(records.SlotTry()->Kind, DailyTryKind::Ranked);
    EXPECT_EQ(records.Day(today)->Score, 120);
    EXPECT_FALSE(records.Day(today)->IsFinal);
    records.Report(300, true, false, "lost at 300");
    // Reporting a try as over empties the slot, whereas the report at 120 left it filled.
    EXPECT_FALSE(records.SlotTry().has_value());
    EXPECT_TRUE(records.Day(today)->IsFinal);
    EXPECT_EQ(records.Day(today)->Score, 300);
    // A practice try afterwards beats the best but leaves the ranked score as it was.
    EXPECT_EQ(Play(records, today, 500), DailyTryKind::Practice);
    EXPECT_EQ(records.Day(today)->Score, 300);
    EXPECT_EQ(records.Day(today)->Best, 500);
    EXPECT_EQ(records.BestReplayText(today), "replay of 500");
}

TEST_F(DailyRecordsFixture, TheRelaxedPaceNeverCountsForTheDayNorItsBest) {
    DailyRecords records(folder);
    EXPECT_EQ(Play(records, today, 900, true, true), DailyTryKind::Practice);
    EXPECT_FALSE(records.Day(today)->IsRanked);
    // A day without a counted score has a best of -1, which no played score can be mistaken for.
    // The day itself exists after a relaxed try, but is not ranked.
    EXPECT_EQ(records.Day(today)->Best, -1);
    EXPECT_FALSE(records.BestReplayText(today).has_value());

    // A ranked try left at 50 and continued at the relaxed pace keeps 50, final, and goes on as practice.
    EXPECT_EQ(Play(records, today, 50, false), DailyTryKind::Ranked);
    // The relaxed try above did not use up the day's ranked one, so the try left at 50 was still
    // ranked. A relaxed report of 700 must not raise that score, even with the ranked try in the
    // slot.
    records.Report(700, false, true, "relaxed run");
    EXPECT_EQ(records.Day(today)->Score, 50);
    // Turns the try in the slot into practice and closes the ranked score at 50. The 800 reported
    // next can therefore change the best but not the score.
    records.ContinueAsPractice();
    EXPECT_EQ(records.SlotTry()->Kind, DailyTryKind::Practice);
    EXPECT_TRUE(records.Day(today)->IsFinal);
    records.Report(800, true, false, "normal pace again");
    EXPECT_EQ(records.Day(today)->Score, 50);
    EXPECT_EQ(records.Day(today)->Best, 800) << "a practice try at the normal pace still counts for the day's best";
}

TEST_F(DailyRecordsFixture, RankStreakAndCalendarFollowThePlayedDays) {
    DailyRecords records(folder);
    // Moves today along with the day played, which makes each of these tries the first of its own
    // day and so a ranked one.
    const auto playOn = [&](const char* day, int score) {
        today = Date(day);
        Play(records, today, score);
    };
    playOn("2026-12-20", 400);  // inside the calendar, before a gap
    playOn("2027-01-01", 100);
    playOn("2027-01-02", 700);
    playOn("2027-01-03", 250);
    today = Date("2027-01-04");
    // Today is still to play: the streak runs up to yesterday.
    EXPECT_EQ(records.Streak(today), 3);
    Play(records, today, 500);
    // 1 to 4 January make four days in a row; the gap after 20 December keeps that day out.
    EXPECT_EQ(records.Streak(today), 4);
    // The ranked scores are 700, 500, 400, 250 and 100, so 500 is second and 100 fifth. A day that
    // was not played has rank 0.
    EXPECT_EQ(records.Rank(today), 2);
    EXPECT_EQ(records.Rank(Date("2027-01-02")), 1);
    EXPECT_EQ(records.Rank(Date("2027-01-01")), 5);
    EXPECT_EQ(records.Rank(Date("2026-12-25")), 0);
    EXPECT_EQ(records.RankedDays(), 5);
    // A day missed breaks the streak.
    EXPECT_EQ(records.Streak(Date("2027-01-06")), 0);

    const auto calendar = records.Calendar(today);
    ASSERT_EQ(calendar.size(), static_cast<std::size_t>(DailyRecords::CalendarDays));
    // The calendar runs from the oldest day to today, both included: 26 days from 6 to 31 December
    // and 4 in January make 30.
    EXPECT_EQ(calendar.front().Date.Text(), "2026-12-06");
    EXPECT_EQ(calendar.back().Date, today);
    EXPECT_EQ(calendar.back().Score, 500);
    EXPECT_TRUE(calendar[14].IsRanked);  // 2026-12-20
    EXPECT_FALSE(calendar[15].IsRanked);
    EXPECT_EQ(records.BestOfCalendar(today), 700);
    // A month on, only the days still shown count.
    EXPECT_EQ(records.BestOfCalendar(Date("2027-01-25")), 700);
    EXPECT_EQ(records.BestOfCalendar(Date("2027-02-01")), 500);
}

TEST_F(DailyRecordsFixture, ADamagedFileFallsBackToItsBackupWithALineAndIsKeptAside) {
    {
        DailyRecords records(folder);
        Play(records, today, 100);
        Play(records, today.AddDays(-1), 40);  // a second write: the first one becomes the backup
    }
    struct Case {
        const char* Name;
        const char* Text;
    };
    // From the third case on, the text is valid JSON of the right version, so it has to be refused
    // for what it holds. "2027-02-30" has the form of a date but is no calendar day.
    const Case cases[] = {
        {"not JSON", "{\"Version\": 1, \"Days\": {"},
        {"another version", R"({"Version": 2, "Days": {}})"},
        {"a day that is no date",
         R"({"Version": 1, "Days": {"2027-02-30": {"Ranked": true, "Final": true, "Score": 1, "Best": 1, "Replay": ""}}})"},
        {"a negative score",
         R"({"Version": 1, "Days": {"2027-01-04": {"Ranked": true, "Final": true, "Score": -5, "Best": 1, "Replay": ""}}})"},
        {"a replay outside the folder",
         R"({"Version": 1, "Days": {"2027-01-04": {"Ranked": true, "Final": true, "Score": 5, "Best": 5, "Replay": "../x"}}})"},
        {"a broken try", R"({"Version": 1, "Days": {}, "Try": {"Date": "soon", "Ranked": true}})"},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.Name);
        // Only the main file is written anew. Every pass needs the backup again, so loading it
        // must not use it up.
        ASSERT_TRUE(folder.WriteText(DailyRecords::FileName, sample.Text));
        // Removes the copy kept by the pass before, so that finding one below proves this pass
        // made it.
        folder.Delete(std::string(DailyRecords::FileName) + ".corrupt");
        // Capturing has to start before the records are built, because the constructor does the
        // loading.
        Engine::LogCapture log;
        DailyRecords records(folder);
        // The backup holds the first day's try, whole.
        ASSERT_TRUE(records.Day(today).has_value());
        EXPECT_EQ(records.Day(today)->Score, 100);
        EXPECT_TRUE(folder.Exists(std::string(DailyRecords::FileName) + ".corrupt"));
        EXPECT_GE(log.Count(Engine::LogLevel::Warning) + log.Count(Engine::LogLevel::Error), 1U);
    }
}

TEST_F(DailyRecordsFixture, NoUsableFileAtAllLeavesNoDaysWithALine) {
    ASSERT_TRUE(folder.WriteText(DailyRecords::FileName, "garbage"));
    Engine::LogCapture log;
    DailyRecords records(folder);
    EXPECT_FALSE(records.Day(today).has_value());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, DailyRecords::FileName));
    // With no days loaded, today counts as not yet played and its first try is ranked.
    EXPECT_EQ(Play(records, today, 10), DailyTryKind::Ranked);
    // The damaged file stays aside; the new records are whole again.
    EXPECT_EQ(folder.ReadText(std::string(DailyRecords::FileName) + ".corrupt"), "garbage");
    // A new object reads the folder while the first is still alive, so the score was written by
    // the time Report returned and not on destruction.
    EXPECT_EQ(DailyRecords(folder).Day(today)->Score, 10);
}
