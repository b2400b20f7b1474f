# The WebAssembly build (Emscripten, the `web` preset): the same tree, its
# libraries from web/build-libraries.sh, and a page around the executable.
#
# Included by the top-level CMakeLists.txt before any package is looked for.
# Gives: the libraries' prefix on the find path, exceptions on (the frame
# driver catches what escapes a callback), the packed resource and font
# folders the engine is compiled to read, and tessera_web_page(target).

set(TESSERA_WEB_PREFIX "" CACHE PATH "Where web/build-libraries.sh installed the libraries")
if(NOT TESSERA_WEB_PREFIX OR NOT EXISTS "${TESSERA_WEB_PREFIX}/.complete")
  message(FATAL_ERROR "TESSERA_WEB_PREFIX must name the libraries web/build-libraries.sh built: use `make web`")
endif()
list(PREPEND CMAKE_FIND_ROOT_PATH "${TESSERA_WEB_PREFIX}")
list(PREPEND CMAKE_PREFIX_PATH "${TESSERA_WEB_PREFIX}")

# Size before speed: the page is downloaded before it plays, and the game's frames stay far inside
# their budget at -Os (the web test prints their times). The same at the link, where wasm-opt runs.
set(CMAKE_CXX_FLAGS_RELEASE "-Os -DNDEBUG")
# The game's code optimised as one at the link: what a call site never uses goes, across files.
add_compile_options(-flto)
add_link_options(-flto)

# Emscripten's libc++ is built with and without exceptions; the game needs them.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Emscripten's own EM_ASM blocks use $0 for their arguments, and libc++ 14
# offers coroutines only as <experimental/coroutine>, which clang 14 calls
# deprecated: both are the toolchain's, not the game's.
add_compile_options(-Wno-dollar-in-identifier-extension -Wno-deprecated-experimental-coroutine)

# Inside the page's file system the folders have fixed names; the build tree's are packed there.
set(TESSERA_RUNTIME_ASSETS_DIR "/assets")
set(TESSERA_RUNTIME_FONTS_DIR "/fonts")
set(TESSERA_RUNTIME_SOUNDS_DIR "/sounds")

set(TESSERA_WEB_SITE_DIR "${PROJECT_SOURCE_DIR}/build/web" CACHE PATH "Where the page and everything it loads are written")

# Makes `target` the page's script: tessera.js, tessera.wasm and tessera.data
# (resources, the first fonts and sounds) beside the page, the Asian faces in fonts/
# (web/fonts.js fetches a language's when it comes into effect), the manifest, the icons and a service
# worker whose cache is named after the content of the build.
function(tessera_web_page target)
  set(site "${TESSERA_WEB_SITE_DIR}")
  set(web "${PROJECT_SOURCE_DIR}/web")
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${site}" SUFFIX ".js")
  # The page's sounds are the synthesised ones as Ogg Vorbis (cmake/WebSounds.cmake).
  find_program(TESSERA_OGGENC oggenc REQUIRED DOC "oggenc (Debian: vorbis-tools), for the page's sounds")
  set(sounds "${PROJECT_BINARY_DIR}/web-sounds")
  add_custom_command(OUTPUT "${sounds}/.complete"
    COMMAND "${CMAKE_COMMAND}" -DOGGENC=${TESSERA_OGGENC} -DFROM=${TESSERA_SOUNDS_DIR} -DTO=${sounds}
      -P "${PROJECT_SOURCE_DIR}/cmake/WebSounds.cmake"
    DEPENDS tessera_sounds "${PROJECT_SOURCE_DIR}/cmake/WebSounds.cmake" "${PROJECT_SOURCE_DIR}/tools/synth_sounds.py"
    COMMENT "Encoding the sounds as Ogg Vorbis" VERBATIM)
  add_custom_target(${target}_ogg_sounds DEPENDS "${sounds}/.complete")
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sFORCE_FILESYSTEM=1
    # SDL's renderer asks for no WebGL extension; enabling every one the browser offers, as
    # Emscripten does by default, was a fifth of the time the renderer took to start.
    -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
    -lidbfs.js
    "-sEXPORTED_FUNCTIONS=[_main,_tessera_page_hidden,_tessera_fonts_arrived]"
    "-sEXPORTED_RUNTIME_METHODS=[FS]"
    # The name of each function in the wasm (tessera.js.symbols, moved to the build tree below): the
    # web test sums their sizes by library.
    --emit-symbol-map
    # SDL's browser audio resumes the page's audio context on the first touch
    # through two of Emscripten's JavaScript functions, which its own SDL port
    # would have pulled in. They are named in a file: a '$' on the command line
    # would be the shell's.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/library-functions.json"
    # SHELL: keeps each option with its value (CMake folds repeated options together).
    "SHELL:--pre-js ${web}/persist.js"
    "SHELL:--pre-js ${web}/fonts.js"
    "SHELL:--preload-file ${TESSERA_ASSETS_DIR}@${TESSERA_RUNTIME_ASSETS_DIR}"
    "SHELL:--preload-file ${TESSERA_FIRST_FONTS_DIR}@${TESSERA_RUNTIME_FONTS_DIR}"
    "SHELL:--preload-file ${sounds}@${TESSERA_RUNTIME_SOUNDS_DIR}")
  get_property(first_fonts GLOBAL PROPERTY TESSERA_FIRST_FONTS)
  # The symbol map is the build's, not the site's.
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND "${CMAKE_COMMAND}" -E rename "${site}/tessera.js.symbols" "${PROJECT_BINARY_DIR}/tessera.js.symbols" VERBATIM)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${web}/persist.js" "${web}/fonts.js" "${web}/library-functions.json" "${sounds}/.complete"
    ${first_fonts})
  add_dependencies(${target} tessera_fonts ${target}_ogg_sounds)

  set(page_files index.html a11y.js manifest.webmanifest icon.svg)
  set(page_outputs)
  foreach(file IN LISTS page_files)
    add_custom_command(OUTPUT "${site}/${file}"
      COMMAND "${CMAKE_COMMAND}" -E copy "${web}/${file}" "${site}/${file}"
      DEPENDS "${web}/${file}" VERBATIM)
    list(APPEND page_outputs "${site}/${file}")
  endforeach()
  # Some phones' installers take no SVG icon: PNGs drawn from it at build time. The SVG keeps its
  # picture inside the middle 80%, so the 512 one serves as the maskable icon too.
  find_program(TESSERA_RSVG_CONVERT rsvg-convert REQUIRED DOC "rsvg-convert (Debian: librsvg2-bin), for the page's PNG icons")
  foreach(size IN ITEMS 192 512)
    add_custom_command(OUTPUT "${site}/icon-${size}.png"
      COMMAND "${TESSERA_RSVG_CONVERT}" --width ${size} --height ${size} --output "${site}/icon-${size}.png" "${web}/icon.svg"
      DEPENDS "${web}/icon.svg" VERBATIM)
    list(APPEND page_outputs "${site}/icon-${size}.png")
    list(APPEND page_files "icon-${size}.png")
  endforeach()
  # The Asian faces whole, fetched one language at a time.
  get_property(later_fonts GLOBAL PROPERTY TESSERA_LATER_FONTS)
  set(later)
  foreach(font IN LISTS later_fonts)
    add_custom_command(OUTPUT "${site}/fonts/${font}"
      COMMAND "${CMAKE_COMMAND}" -E make_directory "${site}/fonts"
      COMMAND "${CMAKE_COMMAND}" -E copy "${TESSERA_FONTS_DIR}/${font}" "${site}/fonts/${font}"
      DEPENDS "${TESSERA_FONTS_DIR}/${font}" VERBATIM)
    list(APPEND page_outputs "${site}/fonts/${font}")
    list(APPEND later "fonts/${font}")
  endforeach()
  # The worker's cache is named after a hash of what it caches, so a new build replaces the old one
  # whole; the later fonts count too, though the worker keeps only those the page asked for.
  set(cached ${page_files} tessera.js tessera.wasm tessera.data)
  add_custom_command(OUTPUT "${site}/sw.js"
    COMMAND "${CMAKE_COMMAND}" -DTEMPLATE=${web}/sw.js -DSITE=${site} "-DFILES=${cached}" "-DLATER=${later}"
      -P "${PROJECT_SOURCE_DIR}/cmake/WebServiceWorker.cmake"
    DEPENDS ${target} "${web}/sw.js" "${PROJECT_SOURCE_DIR}/cmake/WebServiceWorker.cmake" ${page_outputs}
    VERBATIM)
  # Beside each file that compresses, its brotli and gzip forms, for a server that sends them as
  # they are (web/serve.mjs; the README says what another server needs). PNGs are compressed already.
  find_program(TESSERA_BROTLI brotli REQUIRED DOC "brotli (Debian: brotli), for the page's compressed files")
  find_program(TESSERA_GZIP gzip REQUIRED)
  set(compressed_outputs)
  foreach(file IN LISTS cached later ITEMS sw.js)
    if(file MATCHES "[.]png$")
      continue()
    endif()
    add_custom_command(OUTPUT "${site}/${file}.br" "${site}/${file}.gz"
      COMMAND "${TESSERA_BROTLI}" --best --force --output=${site}/${file}.br "${site}/${file}"
      COMMAND "${TESSERA_GZIP}" -9 --no-name --force --keep "${site}/${file}"
      DEPENDS "${site}/sw.js" VERBATIM)
    list(APPEND compressed_outputs "${site}/${file}.br" "${site}/${file}.gz")
  endforeach()
  add_custom_target(${target}_page ALL DEPENDS ${page_outputs} "${site}/sw.js" ${compressed_outputs})
endfunction()

# The SDL libraries built static name their targets …-static; the tree links the plain names.
function(tessera_web_static_targets)
  foreach(library IN ITEMS SDL2_image SDL2_ttf SDL2_mixer)
    if(NOT TARGET ${library}::${library} AND TARGET ${library}::${library}-static)
      add_library(${library}::${library} INTERFACE IMPORTED)
      set_target_properties(${library}::${library} PROPERTIES INTERFACE_LINK_LIBRARIES ${library}::${library}-static)
    endif()
  endforeach()
endfunction()
