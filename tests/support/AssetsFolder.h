#pragma once

#include "engine/assets/Resources.h"

#include <filesystem>

namespace Tessera::Tests {

// The game's shipped resources (ctest sets TESSERA_ASSETS_DIR; a test binary
// run by hand finds the source tree's folder).
inline std::filesystem::path AssetsFolder() {
    return Engine::Resources::DefaultRoot();
}

}  // namespace Tessera::Tests
