#pragma once

namespace Tessera::GamePlay {

// The version of the rules' outcomes: the same seed and actions make the same
// game only under the same rules. Raised on purpose, with the change, whenever
// a change makes any recorded game end otherwise (the recorded corpus in the
// tests fails until it is); a recording of other rules is refused.
inline constexpr int RulesVersion = 1;

}  // namespace Tessera::GamePlay
