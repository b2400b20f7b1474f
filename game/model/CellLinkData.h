#pragma once

namespace Tessera::Model::Field {

// A link by cell index, the form a link takes while a piece is copied or loaded.
struct CellLinkData {
    int CellIndex = -1;

    constexpr bool operator==(const CellLinkData&) const = default;
};

}  // namespace Tessera::Model::Field
