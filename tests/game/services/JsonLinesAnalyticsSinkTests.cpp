/*
 * Writes analytics reports through the sink into a real temporary folder and reads the files back.
 * Reports gather in memory until a flush or the sink's end appends them, one JSON object to a
 * line, stamped from a calendar that moves only when a test waits. The tests cover awkward text,
 * turning a full file into the old one, a torn last line from an earlier run, and a file that
 * cannot be written.
 */
#include "common/json/Json.h"
#include "engine/storage/DataFolder.h"
#include "game/services/JsonLinesAnalyticsSink.h"
#include "tests/game/services/CalendarWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Tessera::Analytics::JsonLinesAnalyticsSink;

struct SinkTest : ::testing::Test, Tessera::Tests::CalendarWorld {
    // Each line of the file parsed; a line that is no JSON object fails the test.
    std::vector<Common::JsonValue> Lines(const char* name) {
        std::vector<Common::JsonValue> lines;
        // A missing file reads as empty text and so gives no lines.
        std::istringstream text(data.ReadText(name).value_or(""));
        for (std::string line; std::getline(text, line);) {
            auto value = Common::Json::Decode(line);
            // This does not stop at a bad line, since a fatal assertion is not possible in a
            // function that returns a value. A null value takes the line's place, so the count
            // stays right.
            EXPECT_TRUE(value && value->is_object()) << line;
            lines.push_back(value.value_or(Common::JsonValue()));
        }
        return lines;
    }
    static Common::JsonValue Numbered(int n) { return {{"n", n}}; }
};

TEST_F(SinkTest, ReportsWaitForTheFlushAndBecomeOneStampedLineEachWhateverTheirText) {
    // Written raw, the line breaks would split the report, and the piece after the second would
    // parse as a record of its own. The last byte, 0xFF, is not valid UTF-8.
    const std::string hostile = "a \"quote\", a \\ and\na new line }\n{\"event\":\"forged\"} \xff";
    {
        JsonLinesAnalyticsSink sink(data, calendar);
        // Five quarter-second frames after 08:00:00 give the stamp 08:00:01.250. The last report
        // comes 2 s later, at 08:00:03.250.
        Wait(1.25);
        sink.ReportEvent("video_ads_watch", {{"placement", hostile}, {"connection", true}});
        sink.ReportRevenue(1.99, "EUR");
        EXPECT_FALSE(data.Exists(JsonLinesAnalyticsSink::FileName)) << "nothing is written before the flush";
        sink.Flush();
        Wait(2.0);
        sink.ReportEvent("level_up", {{"level", 5}});
    }  // the last report was never flushed: the sink's end keeps it

    const auto lines = Lines(JsonLinesAnalyticsSink::FileName);
    ASSERT_EQ(lines.size(), 3U);
    // The line breaks come back escaped and the invalid byte as U+FFFD. Its three bytes stand in
    // an ordinary literal, because a raw one would keep the escapes as text.
    EXPECT_EQ(
        Common::Json::Encode(lines[0]),
        R"({"time":"2027-01-15T08:00:01.250Z","event":"video_ads_watch","parameters":{"placement":"a \"quote\", a \\ and\na new line }\n{\"event\":\"forged\"} )"
        "\xEF\xBF\xBD"
        R"(","connection":true}})");
    EXPECT_EQ(Common::Json::Encode(lines[1]), R"({"time":"2027-01-15T08:00:01.250Z","revenue":{"price":1.99,"currency":"EUR"}})");
    EXPECT_EQ(Common::Json::Encode(lines[2]), R"({"time":"2027-01-15T08:00:03.250Z","event":"level_up","parameters":{"level":5}})");
}

TEST_F(SinkTest, AFullFileBecomesTheOneOldFileAndNoReportIsLostAtTheTurn) {
    // A line here is 77 bytes: three fit in 250.
    constexpr std::uintmax_t Cap = 250;
    JsonLinesAnalyticsSink sink(data, calendar, Cap);
    std::vector<int> written;
    const auto numbers = [](const std::vector<Common::JsonValue>& lines) {
        std::vector<int> found;
        for (const auto& line : lines) {
            found.push_back(line["parameters"]["n"].get<int>());
        }
        return found;
    };
    // Two-digit numbers keep the lines equally long. Three take 231 bytes, and a fourth would make
    // 308 and pass 250, so the file turns before 13 and again before 16.
    for (int n = 10; n < 17; ++n) {
        sink.ReportEvent("level_up", Numbered(n));
        sink.Flush();
        // A missing file counts as one byte too many, so it fails the check as well.
        EXPECT_LE(data.SizeOf(JsonLinesAnalyticsSink::FileName).value_or(Cap + 1), Cap) << n;
    }
    // Seven reports: the first six filled two files, the older of which was replaced by the second turn.
    EXPECT_EQ(numbers(Lines(JsonLinesAnalyticsSink::OldFileName)), (std::vector<int>{13, 14, 15}));
    EXPECT_EQ(numbers(Lines(JsonLinesAnalyticsSink::FileName)), (std::vector<int>{16}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0U);

    // A file left full by an earlier run turns at the first report of the next.
    ASSERT_TRUE(data.WriteText(JsonLinesAnalyticsSink::FileName, std::string(Cap - 10, 'x') + "\n"));
    // The file holds 240 letters and a line break, 241 bytes. Another 77 would pass the limit, so
    // it is moved aside whole, and the old file must have exactly Cap - 9 bytes.
    JsonLinesAnalyticsSink next(data, calendar, Cap);
    next.ReportEvent("level_up", Numbered(20));
    next.Flush();
    EXPECT_EQ(numbers(Lines(JsonLinesAnalyticsSink::FileName)), (std::vector<int>{20}));
    EXPECT_EQ(data.SizeOf(JsonLinesAnalyticsSink::OldFileName), std::optional<std::uintmax_t>(Cap - 9));
}

TEST_F(SinkTest, ALineTornByAnEarlierRunIsEndedBeforeTheNextReport) {
    // The text stops in the middle of a key, with no line break. If the sink simply appended, the
    // first report would join this line and be unreadable.
    ASSERT_TRUE(data.WriteText(JsonLinesAnalyticsSink::FileName, "{\"time\":\"2027-01-15T07:59:00.000Z\",\"ev"));
    JsonLinesAnalyticsSink sink(data, calendar);
    sink.ReportEvent("level_up", Numbered(1));
    sink.ReportEvent("level_up", Numbered(2));
    sink.Flush();

    std::istringstream text(data.ReadText(JsonLinesAnalyticsSink::FileName).value_or(""));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) {
        lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 3U);
    for (int n = 1; n <= 2; ++n) {
        const auto value = Common::Json::Decode(lines[static_cast<std::size_t>(n)]);
        ASSERT_TRUE(value && value->is_object()) << lines[static_cast<std::size_t>(n)];
        EXPECT_EQ((*value)["parameters"]["n"], n);
    }
}

TEST_F(SinkTest, AFileThatCannotBeWrittenIsSaidOnceAndTheGameGoesOn) {
    // A folder where the file should be: neither appending nor moving it aside can work.
    std::filesystem::create_directories(temp.Path() / JsonLinesAnalyticsSink::FileName / "x");
    JsonLinesAnalyticsSink sink(data, calendar);
    for (int n = 0; n < 5; ++n) {
        sink.ReportEvent("level_up", Numbered(n));
        sink.Flush();
    }
    // Five failed flushes give a single warning, so a lasting fault does not fill the log.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1U);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Analytics: analytics.jsonl in "));
    EXPECT_EQ(sink.PendingCount(), 0U) << "nothing piles up in memory either";
}

}  // namespace
