# `make package`: the installed layout (cmake/Install.cmake) as a Debian
# package, build/release/tessera_<version>_<arch>.deb. Its dependencies are
# read by dpkg-shlibdeps from the shared libraries the game links.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessera)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Tessera developers")
set(CPACK_PACKAGE_CONTACT "Tessera developers <tessera@tessera.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "number puzzle with rising lines")
# The long description; CPack puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Numbered pieces sit on a grid, some linked into horizontal blocks, and a
new line rises from the bottom on a timer. Drag a piece onto an equal one
to merge them, let gravity close the gaps, and keep the board from filling
up. Stage and endless modes, boosters, a tutorial and twelve languages.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The package's files belong to root whoever builds it; Debian wants the binary stripped.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
