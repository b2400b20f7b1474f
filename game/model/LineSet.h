#pragma once

namespace Tessera::Model::Field {

// One step of a line's grouping plan: Count blocks Number pieces wide.
struct LineSet {
    int Number = 0;
    int Count = 0;

    constexpr bool operator==(const LineSet&) const = default;
};

}  // namespace Tessera::Model::Field
