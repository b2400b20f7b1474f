# What `cmake --install` lays out, the layout a Debian package ships (cmake/Package.cmake):
#   bin/tessera (games/tessera in the release preset)
#   share/tessera/{Resources,fonts,sounds}/ (share/games/tessera/ beside games/),
#     found from the executable (engine/assets/GameFolders.h)
#   share/applications/<id>.desktop, share/metainfo/<id>.metainfo.xml
#   share/icons/hicolor/<size>/apps/<id>.png, rendered here from web/icon.svg, and the SVG itself
#   share/man/man6/tessera.6.gz, share/doc/tessera/{copyright,changelog.gz}
# The player's own files stay in the platform's data folder ($XDG_DATA_HOME/tessera).
#
# Include from the top-level CMakeLists.txt after the tessera target and the
# fonts and sounds exist.

set(TESSERA_APP_ID "org.tessera.Tessera")
set(tessera_dist "${PROJECT_SOURCE_DIR}/dist")
set(tessera_dist_out "${PROJECT_BINARY_DIR}/dist")
set(tessera_doc_dir "${CMAKE_INSTALL_DATADIR}/doc/tessera")
# The date of this release, as the package's changelog and the AppStream
# release name it; SOURCE_DATE_EPOCH, when set, makes it reproducible.
string(TIMESTAMP TESSERA_RELEASE_DATE "%Y-%m-%d" UTC)
# The day only: a time of day would rewrite the changelog at every configure.
string(TIMESTAMP TESSERA_RELEASE_DATE_RFC2822 "%a, %d %b %Y 00:00:00 +0000" UTC)

# The menu entry starts the game by name: the package puts it on PATH.
set(TESSERA_EXECUTABLE tessera)
configure_file("${tessera_dist}/tessera.desktop.in" "${tessera_dist_out}/${TESSERA_APP_ID}.desktop" @ONLY)
configure_file("${tessera_dist}/metainfo.xml.in" "${tessera_dist_out}/${TESSERA_APP_ID}.metainfo.xml" @ONLY)
configure_file("${tessera_dist}/changelog.in" "${tessera_dist_out}/changelog" @ONLY)
configure_file("${tessera_dist}/tessera.6.in" "${tessera_dist_out}/tessera.6" @ONLY)

# The icon at the sizes desktops look for, rendered from the one drawing (Debian: librsvg2-bin).
find_program(TESSERA_RSVG_CONVERT rsvg-convert DOC "rsvg-convert, for rendering the icon")
if(NOT TESSERA_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert is missing: install librsvg2-bin (apt-packages.txt)")
endif()
set(tessera_icon_svg "${PROJECT_SOURCE_DIR}/web/icon.svg")
set(tessera_icon_outputs)
foreach(size IN ITEMS 16 24 32 48 64 128 256 512)
  set(png "${tessera_dist_out}/icons/${size}x${size}/apps/${TESSERA_APP_ID}.png")
  add_custom_command(OUTPUT "${png}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${tessera_dist_out}/icons/${size}x${size}/apps"
    COMMAND "${TESSERA_RSVG_CONVERT}" --width ${size} --height ${size} --format png --output "${png}" "${tessera_icon_svg}"
    DEPENDS "${tessera_icon_svg}"
    COMMENT "Rendering the ${size}x${size} icon"
    VERBATIM)
  list(APPEND tessera_icon_outputs "${png}")
endforeach()

# Debian wants the manual page and the changelog compressed to the full, without a time stamp.
set(tessera_man "${tessera_dist_out}/tessera.6.gz")
set(tessera_changelog "${tessera_dist_out}/changelog.gz")
add_custom_command(OUTPUT "${tessera_man}"
  COMMAND sh -c "gzip -9nc \"$0\" > \"$1\"" "${tessera_dist_out}/tessera.6" "${tessera_man}"
  DEPENDS "${tessera_dist_out}/tessera.6" VERBATIM)
add_custom_command(OUTPUT "${tessera_changelog}"
  COMMAND sh -c "gzip -9nc \"$0\" > \"$1\"" "${tessera_dist_out}/changelog" "${tessera_changelog}"
  DEPENDS "${tessera_dist_out}/changelog" VERBATIM)
add_custom_target(tessera_dist ALL DEPENDS ${tessera_icon_outputs} "${tessera_man}" "${tessera_changelog}")

install(TARGETS tessera RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${TESSERA_ASSETS_DIR}/" DESTINATION "${TESSERA_INSTALLED_DATA_SUBDIR}/Resources")
install(DIRECTORY "${TESSERA_FONTS_DIR}/" DESTINATION "${TESSERA_INSTALLED_DATA_SUBDIR}/fonts")
install(DIRECTORY "${TESSERA_SOUNDS_DIR}/" DESTINATION "${TESSERA_INSTALLED_DATA_SUBDIR}/sounds")
install(FILES "${tessera_dist_out}/${TESSERA_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${tessera_dist_out}/${TESSERA_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(DIRECTORY "${tessera_dist_out}/icons/" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor")
install(FILES "${tessera_icon_svg}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps" RENAME "${TESSERA_APP_ID}.svg")
install(FILES "${tessera_man}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
install(FILES "${tessera_dist}/copyright" "${tessera_changelog}" DESTINATION "${tessera_doc_dir}")
