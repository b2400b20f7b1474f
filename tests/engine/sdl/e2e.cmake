# The end-to-end run of the real window (Xvfb and xdotool): include from
# tests/CMakeLists.txt after the tessera target exists.
add_test(NAME GalleryClickInRealWindow COMMAND sh "${CMAKE_CURRENT_LIST_DIR}/gallery_e2e.sh" "$<TARGET_FILE:tessera>")
set_tests_properties(GalleryClickInRealWindow PROPERTIES TIMEOUT 60 SKIP_RETURN_CODE 77 LABELS e2e ENVIRONMENT SDL_AUDIODRIVER=dummy)
