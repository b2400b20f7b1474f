// A run code pasted into the game or carried by a link may be anything. The
// reader refuses all but a whole code of a recording a game on the shipped
// grid could have made, inflating no more than its cap on the way; what it
// takes must be written again to a code that reads back to the same code,
// and nothing may crash or hang.

#include "game/model/FieldConfig.h"
#include "game/replay/RunCode.h"
#include "tests/fuzz/FuzzCheck.h"

#include <cstdint>
#include <string>
#include <string_view>

using Tessera::Fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Tessera::Fuzz::QuietLog();
    using Tessera::Model::Field::FieldConfig;
    using Tessera::Replay::RunCode;
    static const FieldConfig grid(FieldConfig::DefaultColumns, FieldConfig::DefaultRows);
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const RunCode::Decoded decoded = RunCode::Decode(text, grid);
    if (!decoded.Content) {
        Check(!decoded.Refusal.empty());
        return 0;
    }
    Check(decoded.Refusal.empty());
    Check(decoded.Content->Mode != nullptr);
    const std::string written = RunCode::Encode(*decoded.Content, grid, decoded.Date);
    const RunCode::Decoded again = RunCode::Decode(written, grid);
    Check(again.Content.has_value());
    Check(again.Date == decoded.Date);
    Check(RunCode::Encode(*again.Content, grid, again.Date) == written);
    return 0;
}
