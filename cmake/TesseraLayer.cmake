# Each folder of a layer lists its own files in a Sources.cmake
# (`set(TESSERA_SOURCES a.cpp b.cpp)`), so one folder's owner never edits
# another's list. A layer whose folders hold no .cpp yet is an INTERFACE library.
# A test folder's Sources.cmake may also list, in TESSERA_UNITY_SKIP, the files
# that cannot share a unit with their neighbours (tessera_test_executable), each
# with the reason beside it; they come back in <out_var>_UNITY_SKIP.
function(tessera_collect_sources out_var base_dir)
  set(collected)
  set(skipped)
  foreach(folder IN LISTS ARGN)
    set(TESSERA_SOURCES)
    set(TESSERA_UNITY_SKIP)
    include("${base_dir}/${folder}/Sources.cmake")
    foreach(file IN LISTS TESSERA_SOURCES)
      list(APPEND collected "${base_dir}/${folder}/${file}")
    endforeach()
    foreach(file IN LISTS TESSERA_UNITY_SKIP)
      list(APPEND skipped "${base_dir}/${folder}/${file}")
    endforeach()
  endforeach()
  set(${out_var} ${collected} PARENT_SCOPE)
  set(${out_var}_UNITY_SKIP ${skipped} PARENT_SCOPE)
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

# Test files are many and small, and much of each one's compile time goes to
# what they share (gtest's and the standard library's templates, compiled and
# optimised again in every unit): compiled TESSERA_TEST_UNITY_BATCH at a time
# in one unit, they build in about two thirds of the time. A unit holds files of
# one folder only (in their Sources.cmake order), so a new file only meets the
# helpers of its own folder's files: two file-local names alike fail to compile,
# and one is renamed for what it is, or the file goes into its folder's
# TESSERA_UNITY_SKIP. The units include their files by paths from the source
# tree, not CMake's absolute ones, so that ccache finds them again from another
# clone.
set(TESSERA_TEST_UNITY_BATCH 8 CACHE STRING "Test files of one folder compiled together in one unit; 1 compiles each alone")
function(tessera_test_units target)
  cmake_parse_arguments(ARG "" "" "SKIP" ${ARGN})
  if(TESSERA_TEST_UNITY_BATCH LESS_EQUAL 1)
    return()
  endif()
  # GCC warns of a fixture in an anonymous namespace once its file is included
  # rather than compiled, as it would in a header; in a unit of test files that
  # namespace is still the file's own.
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  set(folder "")
  set(units)
  foreach(source IN LISTS ARG_UNPARSED_ARGUMENTS)
    if(source IN_LIST ARG_SKIP)
      continue()
    endif()
    get_filename_component(source_folder "${source}" DIRECTORY)
    if(NOT source_folder STREQUAL folder)
      set(folder "${source_folder}")
      set(index 0)
    endif()
    math(EXPR batch "${index} / ${TESSERA_TEST_UNITY_BATCH}")
    math(EXPR index "${index} + 1")
    file(RELATIVE_PATH unit "${CMAKE_CURRENT_SOURCE_DIR}" "${folder}")
    string(MAKE_C_IDENTIFIER "${unit}_${batch}" unit)
    if(NOT unit IN_LIST units)
      list(APPEND units ${unit})
      set(includes_${unit} "")
    endif()
    file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${source}")
    string(APPEND includes_${unit} "#include \"${relative}\"\n")
    set_source_files_properties("${source}" PROPERTIES HEADER_FILE_ONLY ON)
  endforeach()
  foreach(unit IN LISTS units)
    set(file "${CMAKE_CURRENT_BINARY_DIR}/units/${target}/${unit}.cpp")
    file(CONFIGURE OUTPUT "${file}" CONTENT "${includes_${unit}}")
    target_sources(${target} PRIVATE "${file}")
  endforeach()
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
  tessera_test_units(${target} ${sources} SKIP ${sources_UNITY_SKIP})
  # No test may play on the machine's own sound card: SDL's dummy driver unless a test chooses the disk one.
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "TESSERA_ASSETS_DIR=${TESSERA_ASSETS_DIR};TESSERA_SOURCE_DIR=${PROJECT_SOURCE_DIR};SDL_AUDIODRIVER=dummy"
      LABELS ${target})
endfunction()
