// A preferences file read back from disk may be anything. Reading must either
// refuse it with a reason or give a store that the writer turns into a text
// which reads back to a store written the same way: no crash, no runaway
// recursion, however deep or odd the text.

#include "engine/storage/FilePreferences.h"
#include "tests/fuzz/FuzzCheck.h"

#include <cstdint>
#include <string>
#include <string_view>

using Tessera::Fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Tessera::Fuzz::QuietLog();
    using Engine::FilePreferences;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    std::string problem;
    const auto values = FilePreferences::Parse(text, problem);
    if (!values) {
        Check(!problem.empty());
        return 0;
    }
    Check(values->is_object());
    const std::string written = FilePreferences::Format(*values);
    std::string again;
    const auto reread = FilePreferences::Parse(written, again);
    Check(reread.has_value());
    // Numbers beyond a double's range read as infinity and are written as
    // null, so the first write may differ from the input; from then on it is
    // a fixed point.
    Check(FilePreferences::Format(*reread) == written);
    return 0;
}
