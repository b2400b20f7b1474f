/*
 * Picks the assets path: the environment variable first, then the built-in source folder.
 */
#include "tests/support/AssetsFolder.h"

#include <cstdlib>

namespace Tessera::Tests {

std::filesystem::path AssetsFolder() {
    // A variable set to nothing counts as unset.
    if (const char* assets = std::getenv("TESSERA_ASSETS_DIR"); assets && *assets) {
        return assets;
    }
    return TESSERA_SOURCE_ASSETS_DIR;
}

}  // namespace Tessera::Tests
