# The game's sounds, synthesised at build time by tools/synth_sounds.py: no
# sample from anywhere, and build products, never committed.
#
# Include after tessera_engine exists (engine/CMakeLists.txt: include(audio/Sounds.cmake)).
# Gives: the target tessera_sounds (built before tessera_engine, so before everything
# that links it), the sounds as a resource folder in ${TESSERA_SOUNDS_DIR}
# (Sounds/Merge01.wav, ...), and the folder the executable reads them from,
# ${TESSERA_RUNTIME_SOUNDS_DIR}, which engine/CMakeLists.txt compiles into
# Engine::GameFolders as the build tree's.

set(TESSERA_SOUNDS_DIR "${PROJECT_BINARY_DIR}/sounds" CACHE PATH "Where the synthesised sounds are written and found")
# The script needs only the standard library; Debian's own Python first.
find_program(TESSERA_SOUND_PYTHON NAMES python3 HINTS /usr/bin REQUIRED DOC "Python 3, for synthesising the sounds")

set(tessera_sound_script "${PROJECT_SOURCE_DIR}/tools/synth_sounds.py")
# The script names what it writes, so this list never repeats it.
execute_process(COMMAND "${TESSERA_SOUND_PYTHON}" "${tessera_sound_script}" --output "${TESSERA_SOUNDS_DIR}" --list
  OUTPUT_VARIABLE tessera_sound_paths RESULT_VARIABLE tessera_sound_result)
if(NOT tessera_sound_result EQUAL 0)
  message(FATAL_ERROR "tools/synth_sounds.py --list failed (${tessera_sound_result})")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${tessera_sound_script}")
string(STRIP "${tessera_sound_paths}" tessera_sound_paths)
string(REPLACE "\n" ";" tessera_sound_paths "${tessera_sound_paths}")
list(TRANSFORM tessera_sound_paths PREPEND "${TESSERA_SOUNDS_DIR}/")
list(TRANSFORM tessera_sound_paths APPEND ".wav")

add_custom_command(
  OUTPUT ${tessera_sound_paths}
  COMMAND "${TESSERA_SOUND_PYTHON}" "${tessera_sound_script}" --output "${TESSERA_SOUNDS_DIR}"
  DEPENDS "${tessera_sound_script}"
  COMMENT "Synthesising the sounds"
  VERBATIM)

add_custom_target(tessera_sounds ALL DEPENDS ${tessera_sound_paths})
add_dependencies(tessera_engine tessera_sounds)
# Read where they are written, except where they are packed (the web build).
if(NOT DEFINED TESSERA_RUNTIME_SOUNDS_DIR)
  set(TESSERA_RUNTIME_SOUNDS_DIR "${TESSERA_SOUNDS_DIR}")
endif()
