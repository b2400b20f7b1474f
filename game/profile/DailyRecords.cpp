/*
 * Keeps the daily challenge's per-day results and the one try in progress in memory, and mirrors
 * both in a JSON file. Construction loads them. After that a try runs through BeginTry, Report
 * and, when play goes on past the ranked try, ContinueAsPractice; each of these that changes
 * something rewrites the file at once. Ranks, streaks and the calendar are not stored but worked
 * out from the day map on request. Replay texts live in files of their own, and a day holds just
 * the file name.
 */
#include "game/profile/DailyRecords.h"

#include "common/json/Json.h"
#include "engine/storage/DataFolder.h"

#include <algorithm>

namespace Tessera::Profile {

namespace {

using GamePlay::DailyDate;

// Compares as long long, so a number such as 3000000000 is refused before anyone narrows it to
// int. The lowest value differs by caller: 0 for a score, -1 for a best that was never set.
bool IsCount(const Common::JsonValue& value, int lowest) {
    return value.is_number_integer() && value.get<long long>() >= lowest && value.get<long long>() <= INT32_MAX;
}

// The day of a saved entry, or the reason it is not one.
std::optional<DailyDay> DayOf(const std::string& key, const Common::JsonValue& entry, std::string& problem) {
    const auto date = DailyDate::Parse(key);
    if (!date) {
        problem = "day \"" + key + "\" is no date";
        return std::nullopt;
    }
    if (!entry.is_object()) {
        problem = "day " + key + " is not a map";
        return std::nullopt;
    }
    const auto ranked = entry.find("Ranked");
    const auto final = entry.find("Final");
    const auto score = entry.find("Score");
    const auto best = entry.find("Best");
    const auto replay = entry.find("Replay");
    // Kinds are checked before the values are taken out further down, because reading a JSON value
    // as the wrong type throws.
    if (ranked == entry.end() || !ranked->is_boolean() || final == entry.end() || !final->is_boolean() || score == entry.end() ||
        !IsCount(*score, 0) || best == entry.end() || !IsCount(*best, -1) || replay == entry.end() || !replay->is_string()) {
        problem = "day " + key + " lacks a member or has one of the wrong kind";
        return std::nullopt;
    }
    const auto replayName = replay->get<std::string>();
    // An empty name is valid and means the day has no replay. Any other name is checked here
    // because BestReplayText later hands it to the folder as it is.
    if (!replayName.empty() && !Engine::DataFolder::IsValidName(replayName)) {
        problem = "day " + key + " names no file of the data folder";
        return std::nullopt;
    }
    return DailyDay{*date, ranked->get<bool>(), final->get<bool>(), score->get<int>(), best->get<int>(), replayName};
}

// The try in progress, or nothing with the reason in problem. The checks run left to right, so the
// date text is parsed only once it is known to be a string.
std::optional<DailyRecords::Try> TryOf(const Common::JsonValue& entry, std::string& problem) {
    const auto date = entry.find("Date");
    const auto ranked = entry.find("Ranked");
    if (!entry.is_object() || date == entry.end() || !date->is_string() || ranked == entry.end() || !ranked->is_boolean() ||
        !DailyDate::Parse(date->get<std::string>())) {
        problem = "the try in progress is not a date and a kind";
        return std::nullopt;
    }
    return DailyRecords::Try{*DailyDate::Parse(date->get<std::string>()),
                             ranked->get<bool>() ? DailyTryKind::Ranked : DailyTryKind::Practice};
}

// A complete reading of the file, built apart from the live records so that a text refused halfway
// changes nothing.
struct Parsed {
    std::map<DailyDate, DailyDay> Days;
    std::optional<DailyRecords::Try> Slot;
};

// All or nothing: one bad day or a bad try refuses the whole text, and problem then holds the
// first fault found.
std::optional<Parsed> Parse(std::string_view text, std::string& problem) {
    const auto decoded = Common::Json::Decode(text);
    if (!decoded || !decoded->is_object()) {
        problem = "it is not a JSON map";
        return std::nullopt;
    }
    const auto version = decoded->find("Version");
    if (version == decoded->end() || !version->is_number_integer() || version->get<long long>() != DailyRecords::Version) {
        problem = "it is not of version " + std::to_string(DailyRecords::Version);
        return std::nullopt;
    }
    const auto days = decoded->find("Days");
    if (days == decoded->end() || !days->is_object()) {
        problem = "it has no map of days";
        return std::nullopt;
    }
    Parsed parsed;
    for (const auto& [key, entry] : days->items()) {
        auto day = DayOf(key, entry, problem);
        if (!day) {
            return std::nullopt;
        }
        // Keyed by the parsed date, not the text; should two keys give the same date, the first
        // one stays.
        parsed.Days.emplace(day->Date, std::move(*day));
    }
    const auto slot = decoded->find("Try");
    // A missing or null member means no try was running, which is how Write saves an empty slot.
    if (slot != decoded->end() && !slot->is_null()) {
        parsed.Slot = TryOf(*slot, problem);
        if (!parsed.Slot) {
            return std::nullopt;
        }
    }
    return parsed;
}

}  // namespace

// The file gets the same parser as its validator, so what it accepts is what Read can load.
DailyRecords::DailyRecords(const Engine::DataFolder& folder)
    : _folder(folder),
      _file(folder, FileName, MaxBytes, [](std::string_view text, std::string& problem) { return IsRecordsText(text, problem); }) {
    Read();
}

bool DailyRecords::IsRecordsText(std::string_view text, std::string& problem) {
    return Parse(text, problem).has_value();
}

std::string DailyRecords::ReplayFileName(DailyDate date) {
    return std::string(ReplayPrefix) + date.Text() + std::string(ReplaySuffix);
}

void DailyRecords::Read() {
    // The file tells of a damaged version and of a backup loaded instead itself.
    const auto text = _file.Read();
    if (!text) {
        return;
    }
    // The file's validator has read the same text whole already.
    std::string problem;
    if (auto parsed = Parse(*text, problem)) {
        _days = std::move(parsed->Days);
        _slot = parsed->Slot;
    }
}

// Saves the full state each time, not a change to it. The member names and kinds must match what
// DayOf, TryOf and Parse demand, or the next load refuses the file.
void DailyRecords::Write() const {
    Common::JsonValue days = Common::JsonValue::object();
    for (const auto& [date, day] : _days) {
        days[date.Text()] = {
            {"Ranked", day.IsRanked}, {"Final", day.IsFinal}, {"Score", day.Score}, {"Best", day.Best}, {"Replay", day.BestReplay}};
    }
    Common::JsonValue data = {{"Version", Version}, {"Days", std::move(days)}};
    if (_slot) {
        data["Try"] = {{"Date", _slot->Date.Text()}, {"Ranked", _slot->Kind == DailyTryKind::Ranked}};
    }
    _file.Write(Common::Json::Encode(data));
}

// A try is ranked only for today's date, at the normal pace and when that day has had no ranked
// try. The mark is saved before play starts, so quitting midway still uses up the ranked try. A
// slot left from an earlier try is replaced.
DailyTryKind DailyRecords::BeginTry(DailyDate day, DailyDate today, bool isRelaxedPace) {
    DailyDay& record = _days[day];
    record.Date = day;
    const bool isRanked = day == today && !isRelaxedPace && !record.IsRanked;
    record.IsRanked = record.IsRanked || isRanked;
    _slot = Try{day, isRanked ? DailyTryKind::Ranked : DailyTryKind::Practice};
    Write();
    return _slot->Kind;
}

void DailyRecords::ContinueAsPractice() {
    if (!_slot || _slot->Kind == DailyTryKind::Practice) {
        return;
    }
    // Freezes the ranked score: later reports skip it, though they can still raise the day's best.
    _days[_slot->Date].IsFinal = true;
    _slot->Kind = DailyTryKind::Practice;
    Write();
}

void DailyRecords::Report(int score, bool isOver, bool isRelaxedPace, std::string_view replayText) {
    if (!_slot) {
        return;
    }
    DailyDay& record = _days[_slot->Date];
    record.Date = _slot->Date;
    // Reports may come repeatedly during a try, and the score never drops: 120 followed by 90
    // stays 120. Once final, this branch is closed, so a later report cannot reopen the day.
    if (_slot->Kind == DailyTryKind::Ranked && !record.IsFinal && !isRelaxedPace) {
        record.Score = std::max(record.Score, score);
        record.IsFinal = isOver;
    }
    // The relaxed pace never counts for a day, not even as its best.
    if (!isRelaxedPace && score > record.Best && !replayText.empty()) {
        const std::string name = ReplayFileName(_slot->Date);
        if (_folder.WriteText(name, replayText)) {
            record.Best = score;
            record.BestReplay = name;
        }
    }
    if (isOver) {
        _slot.reset();
    }
    Write();
}

std::optional<DailyDay> DailyRecords::Day(DailyDate date) const {
    const auto found = _days.find(date);
    if (found == _days.end()) {
        return std::nullopt;
    }
    return found->second;
}

// One more than the number of ranked days with a strictly higher score, so equal scores share a
// rank: with 50, 40, 40 and 30 the ranks are 1, 2, 2 and 4. A day without a ranked try gives 0.
int DailyRecords::Rank(DailyDate date) const {
    const auto day = Day(date);
    if (!day || !day->IsRanked) {
        return 0;
    }
    const auto better = std::count_if(_days.begin(), _days.end(),
                                      [&day](const auto& entry) { return entry.second.IsRanked && entry.second.Score > day->Score; });
    return static_cast<int>(better) + 1;
}

int DailyRecords::RankedDays() const {
    return static_cast<int>(std::count_if(_days.begin(), _days.end(), [](const auto& entry) { return entry.second.IsRanked; }));
}

int DailyRecords::Streak(DailyDate today) const {
    const auto isRanked = [this](DailyDate date) {
        const auto day = Day(date);
        return day && day->IsRanked;
    };
    // A today not yet played does not break the streak; counting then starts from yesterday. With
    // ranked tries on the 3rd and 4th, the streak on the 5th is 2, and 3 once the 5th is ranked
    // too.
    DailyDate date = isRanked(today) ? today : today.AddDays(-1);
    int streak = 0;
    while (isRanked(date)) {
        ++streak;
        date = date.AddDays(-1);
    }
    return streak;
}

// Oldest day first and today last, with CalendarDays entries. Days without a record get a default
// one carrying just the date, so positions always match dates.
std::vector<DailyDay> DailyRecords::Calendar(DailyDate today) const {
    std::vector<DailyDay> days;
    for (int back = CalendarDays - 1; back >= 0; --back) {
        const DailyDate date = today.AddDays(-back);
        DailyDay unplayed;
        unplayed.Date = date;
        days.push_back(Day(date).value_or(unplayed));
    }
    return days;
}

// Looks at ranked scores within the calendar's window only, not at practice bests; 0 when none of
// those days was ranked.
int DailyRecords::BestOfCalendar(DailyDate today) const {
    int best = 0;
    for (const auto& day : Calendar(today)) {
        if (day.IsRanked) {
            best = std::max(best, day.Score);
        }
    }
    return best;
}

std::optional<std::string> DailyRecords::BestReplayText(DailyDate date) const {
    const auto day = Day(date);
    if (!day || day->BestReplay.empty()) {
        return std::nullopt;
    }
    return _folder.ReadText(day->BestReplay);
}

}  // namespace Tessera::Profile
