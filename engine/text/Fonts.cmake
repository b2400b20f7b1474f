# The game's fonts, cut at build time to the characters it shows
# (tools/subset_fonts.py) from Debian's fonts-dejavu-core and fonts-noto-cjk.
# They are build products, never committed.
#
# Include after tessera_engine exists (engine/CMakeLists.txt: include(text/Fonts.cmake)).
# Gives: the target tessera_fonts (built before tessera_engine, so before everything
# that links it), the fonts in ${TESSERA_FONTS_DIR} (on the web also the page's first
# ones in ${TESSERA_FIRST_FONTS_DIR}, listed in the global property TESSERA_FIRST_FONTS,
# and the global property TESSERA_LATER_FONTS naming those fetched later), and the folder the executable
# reads them from, ${TESSERA_RUNTIME_FONTS_DIR}, which engine/CMakeLists.txt
# compiles into Engine::GameFolders as the build tree's.

set(TESSERA_FONTS_DIR "${PROJECT_BINARY_DIR}/fonts" CACHE PATH "Where the subset fonts are written and found")
set(TESSERA_DEJAVU_DIR "/usr/share/fonts/truetype/dejavu" CACHE PATH "DejaVu Sans (Debian: fonts-dejavu-core)")
set(TESSERA_NOTO_CJK_DIR "/usr/share/fonts/opentype/noto" CACHE PATH "Noto Sans CJK (Debian: fonts-noto-cjk)")

foreach(tessera_font_source IN ITEMS
    "${TESSERA_DEJAVU_DIR}/DejaVuSans.ttf" "${TESSERA_DEJAVU_DIR}/DejaVuSans-Bold.ttf"
    "${TESSERA_NOTO_CJK_DIR}/NotoSansCJK-Regular.ttc" "${TESSERA_NOTO_CJK_DIR}/NotoSansCJK-Bold.ttc")
  if(NOT EXISTS "${tessera_font_source}")
    message(FATAL_ERROR "Font ${tessera_font_source} is missing: install fonts-dejavu-core and fonts-noto-cjk (apt-packages.txt)")
  endif()
endforeach()

# Debian's fontTools belongs to the system Python; another python3 first on PATH may lack it.
if(NOT TESSERA_FONT_PYTHON)
  find_program(tessera_path_python python3)
  foreach(tessera_candidate IN ITEMS /usr/bin/python3 "${tessera_path_python}")
    if(tessera_candidate AND EXISTS "${tessera_candidate}")
      execute_process(COMMAND "${tessera_candidate}" -c "import fontTools.subset"
        RESULT_VARIABLE tessera_import_result OUTPUT_QUIET ERROR_QUIET)
      if(tessera_import_result EQUAL 0)
        set(TESSERA_FONT_PYTHON "${tessera_candidate}" CACHE FILEPATH "Python 3 with fontTools, for subsetting fonts")
        break()
      endif()
    endif()
  endforeach()
  if(NOT TESSERA_FONT_PYTHON)
    message(FATAL_ERROR "No python3 with fontTools found: install python3-fonttools (apt-packages.txt)")
  endif()
endif()

# The text tables, and the list of languages, whose choice writes each language's name in that language.
set(tessera_font_texts "${PROJECT_SOURCE_DIR}/assets/Resources/Localization" "${PROJECT_SOURCE_DIR}/game/locale/LocaleService.h")
set(tessera_font_text_arguments)
foreach(tessera_font_text IN LISTS tessera_font_texts)
  list(APPEND tessera_font_text_arguments --texts "${tessera_font_text}")
endforeach()
# Punctuation, kana and full-width forms that Chinese, Japanese and Korean texts use, written or not.
set(tessera_cjk_extra "U+3000-30FF,U+FF00-FFEF")
# output file | source | face in the collection | extra code points
set(tessera_font_list
  "DejaVuSans.ttf|${TESSERA_DEJAVU_DIR}/DejaVuSans.ttf|0|"
  "DejaVuSans-Bold.ttf|${TESSERA_DEJAVU_DIR}/DejaVuSans-Bold.ttf|0|"
  "NotoSansCJK-JP-Regular.otf|${TESSERA_NOTO_CJK_DIR}/NotoSansCJK-Regular.ttc|0|${tessera_cjk_extra}"
  "NotoSansCJK-KR-Regular.otf|${TESSERA_NOTO_CJK_DIR}/NotoSansCJK-Regular.ttc|1|${tessera_cjk_extra}"
  "NotoSansCJK-SC-Regular.otf|${TESSERA_NOTO_CJK_DIR}/NotoSansCJK-Regular.ttc|2|${tessera_cjk_extra}"
  "NotoSansCJK-TC-Regular.otf|${TESSERA_NOTO_CJK_DIR}/NotoSansCJK-Regular.ttc|3|${tessera_cjk_extra}"
  "NotoSansCJK-JP-Bold.otf|${TESSERA_NOTO_CJK_DIR}/NotoSansCJK-Bold.ttc|0|${tessera_cjk_extra}"
  "NotoSansCJK-KR-Bold.otf|${TESSERA_NOTO_CJK_DIR}/NotoSansCJK-Bold.ttc|1|${tessera_cjk_extra}"
  "NotoSansCJK-SC-Bold.otf|${TESSERA_NOTO_CJK_DIR}/NotoSansCJK-Bold.ttc|2|${tessera_cjk_extra}"
  "NotoSansCJK-TC-Bold.otf|${TESSERA_NOTO_CJK_DIR}/NotoSansCJK-Bold.ttc|3|${tessera_cjk_extra}"
)

set(tessera_font_outputs)
foreach(tessera_font_entry IN LISTS tessera_font_list)
  string(REPLACE "|" ";" tessera_font_fields "${tessera_font_entry}")
  list(GET tessera_font_fields 0 tessera_font_name)
  list(GET tessera_font_fields 1 tessera_font_source)
  list(GET tessera_font_fields 2 tessera_font_number)
  list(LENGTH tessera_font_fields tessera_font_field_count)
  set(tessera_font_unicodes "")
  if(tessera_font_field_count GREATER 3)
    list(GET tessera_font_fields 3 tessera_font_unicodes)
  endif()
  set(tessera_font_output "${TESSERA_FONTS_DIR}/${tessera_font_name}")
  # The depfile names every text read and the folder itself, so new or edited texts re-cut the fonts.
  set(tessera_font_depfile "${PROJECT_BINARY_DIR}/fonts-deps/${tessera_font_name}.d")
  add_custom_command(
    OUTPUT "${tessera_font_output}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${TESSERA_FONTS_DIR}" "${PROJECT_BINARY_DIR}/fonts-deps"
    COMMAND "${TESSERA_FONT_PYTHON}" "${PROJECT_SOURCE_DIR}/tools/subset_fonts.py"
      --font "${tessera_font_source}" --font-number "${tessera_font_number}"
      --output "${tessera_font_output}" ${tessera_font_text_arguments}
      --unicodes "${tessera_font_unicodes}" --depfile "${tessera_font_depfile}"
    DEPENDS "${tessera_font_source}" "${PROJECT_SOURCE_DIR}/tools/subset_fonts.py"
    DEPFILE "${tessera_font_depfile}"
    COMMENT "Subsetting font ${tessera_font_name}"
    VERBATIM)
  list(APPEND tessera_font_outputs "${tessera_font_output}")
endforeach()

# The web page's first download has the Latin faces whole and the bold Asian ones cut to the
# language names (with ASCII, which tells the engine that a face opened): enough for the language
# window, whose captions are bold; the regular ones to ASCII, so that no face is missing.
# A language's own faces are fetched when it comes into effect. Same names, so the engine reads
# the whole face in place of the stand-in once it has arrived.
if(EMSCRIPTEN)
  set(TESSERA_FIRST_FONTS_DIR "${PROJECT_BINARY_DIR}/fonts-first" CACHE INTERNAL "The web page's first fonts")
  foreach(tessera_font_entry IN LISTS tessera_font_list)
    string(REPLACE "|" ";" tessera_font_fields "${tessera_font_entry}")
    list(GET tessera_font_fields 0 tessera_font_name)
    list(GET tessera_font_fields 1 tessera_font_source)
    list(GET tessera_font_fields 2 tessera_font_number)
    set(tessera_font_output "${TESSERA_FIRST_FONTS_DIR}/${tessera_font_name}")
    if(NOT tessera_font_name MATCHES "^DejaVu")
      set_property(GLOBAL APPEND PROPERTY TESSERA_LATER_FONTS "${tessera_font_name}")
    endif()
    if(tessera_font_name MATCHES "^DejaVu")
      add_custom_command(OUTPUT "${tessera_font_output}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${TESSERA_FIRST_FONTS_DIR}"
        COMMAND "${CMAKE_COMMAND}" -E copy "${TESSERA_FONTS_DIR}/${tessera_font_name}" "${tessera_font_output}"
        DEPENDS "${TESSERA_FONTS_DIR}/${tessera_font_name}" VERBATIM)
    elseif(tessera_font_name MATCHES "-Bold")
      add_custom_command(OUTPUT "${tessera_font_output}"
        COMMAND "${TESSERA_FONT_PYTHON}" "${PROJECT_SOURCE_DIR}/tools/subset_fonts.py" --stand-in
          --font "${tessera_font_source}" --font-number "${tessera_font_number}"
          --output "${tessera_font_output}" --texts "${PROJECT_SOURCE_DIR}/game/locale/LocaleService.h" --unicodes "U+0020-007E"
        DEPENDS "${tessera_font_source}" "${PROJECT_SOURCE_DIR}/tools/subset_fonts.py" "${PROJECT_SOURCE_DIR}/game/locale/LocaleService.h"
        COMMENT "Cutting the stand-in font ${tessera_font_name}"
        VERBATIM)
    else()
      # ASCII only: the face opens, so an Asian text before its faces arrive is set as it will be.
      add_custom_command(OUTPUT "${tessera_font_output}"
        COMMAND "${TESSERA_FONT_PYTHON}" "${PROJECT_SOURCE_DIR}/tools/subset_fonts.py" --stand-in
          --font "${tessera_font_source}" --font-number "${tessera_font_number}"
          --output "${tessera_font_output}" --unicodes "U+0020-007E"
        DEPENDS "${tessera_font_source}" "${PROJECT_SOURCE_DIR}/tools/subset_fonts.py"
        COMMENT "Cutting the stand-in font ${tessera_font_name}"
        VERBATIM)
    endif()
    list(APPEND tessera_font_outputs "${tessera_font_output}")
    set_property(GLOBAL APPEND PROPERTY TESSERA_FIRST_FONTS "${tessera_font_output}")
  endforeach()
endif()

add_custom_target(tessera_fonts ALL DEPENDS ${tessera_font_outputs})
add_dependencies(tessera_engine tessera_fonts)
# Read where they are written, except where they are packed (the web build).
if(NOT DEFINED TESSERA_RUNTIME_FONTS_DIR)
  set(TESSERA_RUNTIME_FONTS_DIR "${TESSERA_FONTS_DIR}")
endif()
