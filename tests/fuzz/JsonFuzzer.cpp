// The JSON reader must answer none or a value for any bytes, never throw or
// crash, and what it reads must write and read back stably. The parse helpers
// run over whatever it produced.

#include "common/json/Json.h"
#include "common/json/ParseUtils.h"
#include "tests/fuzz/FuzzCheck.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

using Tessera::Fuzz::Check;

namespace {

void ReadMembers(const Common::JsonValue& map) {
    using Common::ParseUtils;
    for (const char* key : {"Index", "Value", "Linked", "field"}) {
        (void)ParseUtils::TryParse<int>(key, map, -1);
        (void)ParseUtils::TryParse<double>(key, map, 0.0);
        (void)ParseUtils::TryParse<std::string>(key, map, "");
        (void)ParseUtils::TryParseList<int>(key, map, {});
        try {
            (void)ParseUtils::Parse<int>(key, map, -1);
        } catch (const std::invalid_argument&) {
        }
        try {
            (void)ParseUtils::ParseList<float>(key, map, {});
        } catch (const std::invalid_argument&) {
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Tessera::Fuzz::QuietLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    if (const auto value = Common::Json::Decode(text)) {
        const std::string encoded = Common::Json::Encode(*value);
        const auto again = Common::Json::Decode(encoded);
        Check(again.has_value());
        Check(Common::Json::Encode(*again) == encoded);
        ReadMembers(*value);
        if (value->is_object()) {
            for (const auto& member : value->items()) {
                ReadMembers(member.value());
            }
        }
    }

    // Any bytes as a string member, as user text would be saved.
    Common::JsonValue map = Common::JsonValue::object();
    map["text"] = std::string(text);
    const std::string written = Common::Json::Encode(map);
    Check(Common::Json::Decode(written).has_value());
    return 0;
}
