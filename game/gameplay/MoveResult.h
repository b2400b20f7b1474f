#pragma once

namespace Tessera::GamePlay {

// The kind of a move record; consumers dispatch on it.
enum class MoveResult {
    Move = 0,    // MoveData
    Merge = 1,   // MergeData
    Spawn = 2,   // SpawnData
    Delete = 3,  // DeleteData
};

}  // namespace Tessera::GamePlay
