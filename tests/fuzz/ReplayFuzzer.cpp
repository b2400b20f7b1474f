// A replay file handed to the game may be anything. The loader takes a text
// only when a game on the shipped grid could have made it: times that never
// go back and end within a day, lines no wider than the grid and spawns no
// taller, every piece on it. What it then writes must be taken again and
// come back byte for byte, and nothing may crash on the way.

#include "game/messages/Records.h"
#include "game/model/FieldConfig.h"
#include "game/replay/ReplayFile.h"
#include "tests/fuzz/FuzzCheck.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

using Tessera::Fuzz::Check;

namespace {

using Tessera::Model::Field::FieldConfig;
using Tessera::Replay::Recording;
using Tessera::Replay::ReplayFile;

constexpr std::string_view Version = "fuzz";

void CheckBounded(const Recording& recording, const FieldConfig& grid) {
    Check(recording.Mode != nullptr);
    Check(recording.TailSeconds >= 0.0F);
    double elapsed = 0.0;
    for (std::size_t i = 0; i < recording.Records.size(); ++i) {
        const auto& record = recording.Records[i];
        Check(record != nullptr);
        Check(record->TimeStamp() >= 0.0F);
        elapsed += i > 0 ? record->TimeStamp() : 0.0;
        const auto spawn = std::dynamic_pointer_cast<Tessera::Messages::SpawnRecord>(record);
        if (!spawn) {
            continue;
        }
        Check(spawn->Lines().size() <= static_cast<std::size_t>(grid.CountRows()));
        for (const auto& line : spawn->Lines()) {
            Check(line.size() <= static_cast<std::size_t>(grid.CountColumns()));
            for (const auto& piece : line) {
                Check(piece != nullptr && grid.IsValidIndex(piece->Index()));
            }
        }
    }
    Check(elapsed + recording.TailSeconds <= ReplayFile::MaxSeconds);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Tessera::Fuzz::QuietLog();
    static const FieldConfig grid(FieldConfig::DefaultColumns, FieldConfig::DefaultRows);
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const ReplayFile::Decoded decoded = ReplayFile::Decode(text, Version, grid);
    if (!decoded.Content) {
        Check(!decoded.Refusal.empty());
        return 0;
    }
    Check(decoded.Refusal.empty());
    CheckBounded(*decoded.Content, grid);
    const std::string written = ReplayFile::Encode(*decoded.Content);
    const ReplayFile::Decoded again = ReplayFile::Decode(written, Version, grid);
    Check(again.Content.has_value());
    Check(ReplayFile::Encode(*again.Content) == written);
    return 0;
}
