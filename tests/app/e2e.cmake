# The game in the real window (Xvfb and xdotool): include from
# tests/CMakeLists.txt after the tessera target exists.
add_test(NAME RecordedGameInRealWindowVerifies COMMAND sh "${CMAKE_CURRENT_LIST_DIR}/record_e2e.sh" "$<TARGET_FILE:tessera>")
set_tests_properties(
  RecordedGameInRealWindowVerifies
  PROPERTIES TIMEOUT 120
             SKIP_RETURN_CODE 77
             LABELS e2e
             ENVIRONMENT "SDL_AUDIODRIVER=dummy;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/support/lsan.supp")
