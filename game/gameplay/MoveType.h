#pragma once

namespace Tessera::GamePlay {

// Why a piece moved; the view picks the animation and its duration from it.
enum class MoveType {
    Fall = 0,    // one row down under gravity
    Merge = 1,   // an automatic vertical merge
    MoveUp = 2,  // the board was pushed up one row
    Spawn = 3,   // a new piece entered the board
    Force = 4,   // a merge made by the player dropping a block
    Delete = 5,  // removed with the bottom lines
};

}  // namespace Tessera::GamePlay
