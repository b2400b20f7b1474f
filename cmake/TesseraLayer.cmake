# Each folder of a layer lists its own files in a Sources.cmake
# (`set(TESSERA_SOURCES a.cpp b.cpp)`), so one folder's owner never edits
# another's list. A layer whose folders hold no .cpp yet is an INTERFACE library.
function(tessera_collect_sources out_var base_dir)
  set(collected)
  foreach(folder IN LISTS ARGN)
    set(TESSERA_SOURCES)
    include("${base_dir}/${folder}/Sources.cmake")
    foreach(file IN LISTS TESSERA_SOURCES)
      list(APPEND collected "${base_dir}/${folder}/${file}")
    endforeach()
  endforeach()
  set(${out_var} ${collected} PARENT_SCOPE)
endfunction()

# The heavy headers nearly every file includes, compiled once per target.
function(tessera_precompile target)
  target_precompile_headers(${target} PRIVATE
    <nlohmann/json.hpp> <functional> <memory> <string> <string_view> <vector> <unordered_map> ${ARGN})
endfunction()

# Compiles each of the given headers on its own in a unit that includes
# nothing else, linked to LINKS for their include paths: a header that only
# builds because its includer (or a precompiled header) brought something in
# first fails here. Only with TESSERA_HEADER_CHECK; with TESSERA_HEADER_CHECK_ONLY,
# only the headers it lists (paths from the source tree; `make test` passes those
# changed since the merge base, .ci/changed-headers).
set(TESSERA_HEADER_CHECK_ONLY "" CACHE STRING "The headers to check (relative paths); empty for every one")
function(tessera_check_headers name)
  cmake_parse_arguments(ARG "" "" "HEADERS;LINKS" ${ARGN})
  set(headers ${ARG_HEADERS})
  list(FILTER headers INCLUDE REGEX "\\.h$")
  if(TESSERA_HEADER_CHECK_ONLY)
    set(listed)
    foreach(header IN LISTS headers)
      file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${header}")
      if(relative IN_LIST TESSERA_HEADER_CHECK_ONLY)
        list(APPEND listed "${header}")
      endif()
    endforeach()
    set(headers ${listed})
  endif()
  if(NOT TESSERA_HEADER_CHECK OR NOT headers)
    return()
  endif()
  set(units)
  foreach(header IN LISTS headers)
    file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${header}")
    string(MAKE_C_IDENTIFIER "${relative}" stem)
    set(unit "${CMAKE_CURRENT_BINARY_DIR}/header-check/${stem}.cpp")
    file(CONFIGURE OUTPUT "${unit}" CONTENT "#include \"${relative}\"\n")
    list(APPEND units "${unit}")
  endforeach()
  add_library(${name}_headers OBJECT ${units})
  target_link_libraries(${name}_headers PRIVATE ${ARG_LINKS})
  # Only whether each header compiles alone matters here, not its code: no
  # optimiser, debug information or sanitizer instrumentation, which cost
  # more than the parsing.
  target_compile_options(${name}_headers PRIVATE -O0 -g0 -fno-sanitize=all)
endfunction()

function(tessera_layer target)
  tessera_collect_sources(sources "${CMAKE_CURRENT_SOURCE_DIR}" ${ARGN})
  set(headers ${sources})
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
    tessera_precompile(${target})
    set(${target}_SCOPE PUBLIC PARENT_SCOPE)
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}")
    set(${target}_SCOPE INTERFACE PARENT_SCOPE)
  endif()
  tessera_check_headers(${target} HEADERS ${headers} LINKS ${target})
endfunction()

# A test executable from the Sources.cmake of the given folders below tests/.
function(tessera_test_executable target)
  cmake_parse_arguments(ARG "" "" "FOLDERS;LINKS" ${ARGN})
  tessera_collect_sources(sources "${CMAKE_CURRENT_SOURCE_DIR}" ${ARG_FOLDERS})
  tessera_check_headers(${target} HEADERS ${sources} LINKS ${ARG_LINKS} tessera_test_support GTest::gmock)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_LINKS} tessera_test_support GTest::gmock GTest::gtest_main)
  tessera_precompile(${target} <gtest/gtest.h> <gmock/gmock.h>)
  # No test may play on the machine's own sound card: SDL's dummy driver unless a test chooses the disk one.
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "TESSERA_ASSETS_DIR=${TESSERA_ASSETS_DIR};TESSERA_SOURCE_DIR=${PROJECT_SOURCE_DIR};SDL_AUDIODRIVER=dummy"
      LABELS ${target})
endfunction()
