# cmake -DOGGENC=oggenc -DFROM=build/sounds -DTO=build/web-sounds -P WebSounds.cmake
# Writes each WAV under FROM as Ogg Vorbis under TO, on the same path: the page
# downloads a twentieth of the bytes, and SDL_mixer's own decoder plays it.
# Quality 2 (about 64 kbit/s for these mono 22 kHz sounds) keeps the synthesised
# tones clean; TO is emptied first, so a sound no longer made is not shipped.
file(REMOVE_RECURSE "${TO}")
file(GLOB_RECURSE waves RELATIVE "${FROM}" "${FROM}/*.wav")
if(NOT waves)
  message(FATAL_ERROR "No sounds in ${FROM}")
endif()
foreach(wave IN LISTS waves)
  string(REGEX REPLACE "[.]wav$" ".ogg" ogg "${wave}")
  get_filename_component(folder "${TO}/${ogg}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  execute_process(COMMAND "${OGGENC}" --quiet --quality 2 --output "${TO}/${ogg}" "${FROM}/${wave}" RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "oggenc failed on ${FROM}/${wave}")
  endif()
endforeach()
file(TOUCH "${TO}/.complete")
