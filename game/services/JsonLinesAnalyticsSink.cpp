#include "game/services/JsonLinesAnalyticsSink.h"

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/storage/DataFolder.h"

#include <string_view>
#include <utility>

namespace Tessera::Analytics {

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(const Engine::DataFolder& data, const Engine::WallClock& clock, std::uintmax_t maxFileBytes)
    : _data(data), _clock(clock), _maxFileBytes(maxFileBytes) {}

JsonLinesAnalyticsSink::~JsonLinesAnalyticsSink() {
    // What the game reported and never flushed is kept all the same.
    Flush();
}

void JsonLinesAnalyticsSink::ReportEvent(const std::string& name, const Common::JsonValue& parameters) {
    Common::JsonValue line = Common::JsonValue::object();
    line["time"] = Engine::WallClock::FormatUtc(_clock.NowUnixSeconds());
    line["event"] = name;
    line["parameters"] = parameters;
    Keep(std::move(line));
}

void JsonLinesAnalyticsSink::ReportRevenue(double price, const std::string& currency) {
    Common::JsonValue line = Common::JsonValue::object();
    line["time"] = Engine::WallClock::FormatUtc(_clock.NowUnixSeconds());
    line["revenue"] = {{"price", price}, {"currency", currency}};
    Keep(std::move(line));
}

void JsonLinesAnalyticsSink::Keep(Common::JsonValue line) {
    if (_isBroken) {
        return;
    }
    // The encoder escapes line breaks and quotes in hostile text and replaces
    // broken UTF-8, so every report stays one valid line.
    _pending.push_back(Common::Json::Encode(line) + "\n");
}

void JsonLinesAnalyticsSink::Flush() {
    for (const std::string& line : std::exchange(_pending, {})) {
        if (!Write(line)) {
            return;
        }
    }
}

bool JsonLinesAnalyticsSink::Write(const std::string& line) {
    if (_isBroken) {
        return false;
    }
    if (line.size() > _maxFileBytes) {
        Engine::Log::Warning("Analytics: a report of " + std::to_string(line.size()) + " bytes is larger than " + FileName +
                             " may grow; it is left out");
        return true;
    }
    std::string_view text = line;
    std::string closed;
    if (!_fileBytes) {
        _fileBytes = _data.SizeOf(FileName).value_or(0);
        if (EndsTorn()) {
            // A run that died mid-write left half a line: end it, so this run's
            // first report is a line of its own and readers skip only the torn one.
            closed.append(1, '\n').append(line);
            text = closed;
        }
    }
    if (*_fileBytes + text.size() > _maxFileBytes) {
        if (!Rotate()) {
            return false;
        }
        text = line;
    }
    if (!_data.AppendText(FileName, text)) {
        GiveUp("cannot be written");
        return false;
    }
    *_fileBytes += text.size();
    return true;
}

bool JsonLinesAnalyticsSink::EndsTorn() const {
    if (*_fileBytes == 0 || *_fileBytes > _maxFileBytes) {
        return false;  // empty, or about to be moved aside whole
    }
    const auto text = _data.ReadText(FileName);
    return text && !text->empty() && text->back() != '\n';
}

bool JsonLinesAnalyticsSink::Rotate() {
    if (!_data.Rename(FileName, OldFileName)) {
        GiveUp("cannot be moved aside when full");
        return false;
    }
    _fileBytes = 0;
    return true;
}

void JsonLinesAnalyticsSink::GiveUp(const std::string& why) {
    _isBroken = true;
    Engine::Log::Warning(std::string("Analytics: ") + FileName + " in " + _data.Root().string() + " " + why +
                         "; the analytics of this run are not kept");
}

}  // namespace Tessera::Analytics
