#pragma once

#include <filesystem>

namespace Tessera::Tests {

// The game's shipped resources: TESSERA_ASSETS_DIR when set (ctest sets it),
// else the source tree's folder the tests were built from, so a test binary
// run by hand finds them as well.
std::filesystem::path AssetsFolder();

}  // namespace Tessera::Tests
