#pragma once

#include "game/gameplay/DeleteData.h"
#include "game/gameplay/MergeData.h"
#include "game/gameplay/MoveData.h"
#include "game/gameplay/MoveDataBase.h"
#include "game/gameplay/SpawnData.h"

#include <cstddef>
#include <cstdlib>
#include <type_traits>
#include <utility>
#include <variant>

namespace Tessera::GamePlay {

// One move record held by value, or none (a refused move). A settle makes
// hundreds of records a turn and the view reads each once: holding them in
// place spares a heap allocation and a shared count per record. It reads
// like a pointer to the record (`record->MoveType`, `*record`, a test for
// none) so that consumers dispatch on Result() as before.
class MoveRecord final {
public:
    MoveRecord() = default;
    MoveRecord(std::nullptr_t) {}                              // NOLINT(google-explicit-constructor): none, as a refused move reads
    MoveRecord(MoveData data) : _record(std::move(data)) {}    // NOLINT(google-explicit-constructor)
    MoveRecord(MergeData data) : _record(std::move(data)) {}   // NOLINT(google-explicit-constructor)
    MoveRecord(SpawnData data) : _record(std::move(data)) {}   // NOLINT(google-explicit-constructor)
    MoveRecord(DeleteData data) : _record(std::move(data)) {}  // NOLINT(google-explicit-constructor)

    explicit operator bool() const { return _record.index() != 0; }
    friend bool operator==(const MoveRecord& record, std::nullptr_t) { return !record; }

    // Only for a record that is there: reading none is a fault of the caller.
    const MoveDataBase& operator*() const {
        return std::visit(
            [](const auto& held) -> const MoveDataBase& {
                if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::monostate>) {
                    std::abort();
                } else {
                    return held;
                }
            },
            _record);
    }
    const MoveDataBase* operator->() const { return &**this; }

private:
    std::variant<std::monostate, MoveData, MergeData, SpawnData, DeleteData> _record;
};

}  // namespace Tessera::GamePlay
