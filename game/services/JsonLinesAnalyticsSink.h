#pragma once

#include "game/services/IAnalyticsSink.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class DataFolder;
class WallClock;
}  // namespace Engine

namespace Tessera::Analytics {

// The analytics of builds without an analytics SDK: every event and revenue
// report becomes one JSON line in "analytics.jsonl" in the data folder, with
// the calendar time it was reported at, so the player's data stays on the
// machine and a developer can read what happened:
//   {"time":"2026-12-25T10:40:05.250Z","event":"level_up","parameters":{"level":5}}
//   {"time":"2026-12-25T10:40:09.000Z","revenue":{"price":1.99,"currency":"USD"}}
// Lines are kept in memory until Flush (or the sink's end), as an SDK buffers
// them. A file about to grow past the cap becomes "analytics.jsonl.1",
// replacing the older one, and a new file begins. A file that cannot be
// written is said once in the log; the events of the rest of the run are
// then dropped, and play goes on.
class JsonLinesAnalyticsSink final : public IAnalyticsSink {
public:
    static constexpr const char* FileName = "analytics.jsonl";
    static constexpr const char* OldFileName = "analytics.jsonl.1";
    // Some seven thousand lines of about 150 bytes, weeks of play: enough to
    // read a player's story back, small beside a phone's storage. With the one
    // old file the analytics never take more than twice this.
    static constexpr std::uintmax_t MaxFileBytes = 1024 * 1024;

    // Both must outlive the sink.
    JsonLinesAnalyticsSink(const Engine::DataFolder& data, const Engine::WallClock& clock, std::uintmax_t maxFileBytes = MaxFileBytes);
    ~JsonLinesAnalyticsSink() override;
    JsonLinesAnalyticsSink(const JsonLinesAnalyticsSink&) = delete;
    JsonLinesAnalyticsSink& operator=(const JsonLinesAnalyticsSink&) = delete;

    void ReportEvent(const std::string& name, const Common::JsonValue& parameters) override;
    void Flush() override;
    void ReportRevenue(double price, const std::string& currency) override;

    // Lines reported and not yet written.
    std::size_t PendingCount() const { return _pending.size(); }

private:
    void Keep(Common::JsonValue line);
    bool Write(const std::string& line);
    bool EndsTorn() const;
    bool Rotate();
    void GiveUp(const std::string& why);

    const Engine::DataFolder& _data;
    const Engine::WallClock& _clock;
    std::uintmax_t _maxFileBytes;
    std::vector<std::string> _pending;
    std::optional<std::uintmax_t> _fileBytes;  // known from the first write on
    bool _isBroken = false;
};

}  // namespace Tessera::Analytics
