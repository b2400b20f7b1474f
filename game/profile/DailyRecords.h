#pragma once

#include "common/storages/BackedUpFile.h"
#include "game/gameplay/DailyDate.h"
#include "game/profile/DailyDay.h"
#include "game/profile/DailyTryKind.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class DataFolder;
}

namespace Tessera::Profile {

// The player's daily challenges: per day the ranked try, its score and the
// day's best with its replay, and the try the daily save slot holds. Kept
// beside the profile in a versioned file that is written whole after every
// change, with the last good version as backup and a damaged one kept aside
// once; a file that cannot be used leaves no days, with a line saying so.
//
// Saved as
//   {"Version": 1,
//    "Days": {"2027-01-04": {"Ranked": true, "Final": false, "Score": 120, "Best": 340, "Replay": "daily_2027-01-04.replay"}},
//    "Try": {"Date": "2027-01-04", "Ranked": true}}
class DailyRecords final {
public:
    static constexpr const char* FileName = "daily_v1.json";
    static constexpr int Version = 1;
    static constexpr std::uintmax_t MaxBytes = 1U << 20U;
    // The days a calendar shows, today included.
    static constexpr int CalendarDays = 30;

    // The try the daily save slot holds.
    struct Try {
        GamePlay::DailyDate Date;
        DailyTryKind Kind = DailyTryKind::Practice;
    };

    // The folder must outlive the records. Reads the file at once.
    explicit DailyRecords(const Engine::DataFolder& folder);

    // A new game of `day` begins: ranked when it is today's first at the
    // normal pace, practice otherwise. It becomes the slot's try.
    DailyTryKind BeginTry(GamePlay::DailyDate day, GamePlay::DailyDate today, bool isRelaxedPace);
    // The slot's try goes on as practice: a ranked one keeps the score it reached as final (it is
    // continued at the relaxed pace, which never counts for a day).
    void ContinueAsPractice();
    // The try in the daily save slot, to continue; none when no try was begun or the last one ended.
    std::optional<Try> SlotTry() const { return _slot; }
    // The slot's try reached `score`: a ranked one keeps it as the day's, and
    // a score above the day's best keeps the replay as the best's. A lost try
    // (`isOver`) leaves the slot; a lost ranked try's score is final. At the
    // relaxed pace nothing counts.
    void Report(int score, bool isOver, bool isRelaxedPace, std::string_view replayText);

    // The day's record; none for a day not played.
    std::optional<DailyDay> Day(GamePlay::DailyDate date) const;
    // 1 for the best ranked day so far; 0 when the day has no ranked try.
    int Rank(GamePlay::DailyDate date) const;
    // The count of days with a ranked try.
    int RankedDays() const;
    // The count of ranked days played in a row up to today (or yesterday, while today is still to play).
    int Streak(GamePlay::DailyDate today) const;
    // The last CalendarDays days up to today, oldest first; a day not played has IsRanked false and Best -1.
    std::vector<DailyDay> Calendar(GamePlay::DailyDate today) const;
    // The highest ranked score of the calendar's days; 0 when none.
    int BestOfCalendar(GamePlay::DailyDate today) const;
    // The replay text of the day's best; none when it has none or the file cannot be read.
    std::optional<std::string> BestReplayText(GamePlay::DailyDate date) const;

    // Whether the text is a file Read accepts whole; false with the reason in `problem`.
    static bool IsRecordsText(std::string_view text, std::string& problem);
    // A day's best is kept as ReplayPrefix, the day (YYYY-MM-DD), ReplaySuffix.
    static constexpr std::string_view ReplayPrefix = "daily_";
    static constexpr std::string_view ReplaySuffix = ".replay";
    static std::string ReplayFileName(GamePlay::DailyDate date);

private:
    void Read();
    void Write() const;

    const Engine::DataFolder& _folder;
    Common::BackedUpFile _file;
    std::map<GamePlay::DailyDate, DailyDay> _days;
    std::optional<Try> _slot;
};

}  // namespace Tessera::Profile
