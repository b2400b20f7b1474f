/*
 * Makes a uniquely named folder with mkdtemp and deletes it when the object goes.
 */
#include "tests/support/TempFolder.h"

#include <stdexcept>
#include <string>
#include <system_error>

#include <cstdlib>

namespace Tessera::Tests {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tessera-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    _path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // Owner rights come back first, since a test may have taken them from the folder, which would
    // stop remove_all.
    std::filesystem::permissions(_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace Tessera::Tests
