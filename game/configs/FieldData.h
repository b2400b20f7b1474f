#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Common {
class ConfigFields;
}

namespace Tessera::Configs {

// One preset cell of a fixed board: {"Index": <linear cell index>, "Value": <piece value>}.
struct FieldData {
    std::int32_t Index = -1;
    std::int32_t Value = 0;

    bool operator==(const FieldData&) const = default;

    // The entries of a list field; an entry with a missing or wrong member is
    // reported and left out.
    static std::vector<FieldData> LoadList(const Common::ConfigFields& fields, std::string_view field);
};

}  // namespace Tessera::Configs
