# tollibar_add_fuzz_target(NAME name SOURCES ... [LIBS ...] CORPUS dir [MAX_LEN bytes] [DICT file]
#                          [SEEDS dir])
# One target per kind of outside input; its sources define the libFuzzer
# entry LLVMFuzzerTestOneInput (and LLVMFuzzerInitialize if it needs one).
# With TOLLIBAR_FUZZ on (clang) the target is a libFuzzer binary that
# scripts/fuzz runs over its corpus. Otherwise it is a small replay program
# that feeds every file of the checked-in corpus to the same entry, under
# CTest, so each build replays the seeds and the crashes once found.
# DICT names a libFuzzer dictionary of the input's tokens: the search sees
# no coverage inside Qt and the system libraries, so it needs their words.
# SEEDS names a folder of further seeds outside the tree (such as sample
# files of a system package), read at fuzz time when it exists.
#
# With TOLLIBAR_FUZZ on, everything the build compiles carries coverage and
# the address and undefined-behaviour checks: build only the fuzz targets
# in that tree (scripts/fuzz does).
if(TOLLIBAR_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TOLLIBAR_FUZZ needs clang (CMAKE_CXX_COMPILER=clang++); scripts/fuzz sets it up")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  # What the targets registered, for scripts/fuzz: one file a target.
  file(REMOVE_RECURSE ${CMAKE_BINARY_DIR}/fuzz-targets)
endif()

function(tollibar_add_fuzz_target)
  cmake_parse_arguments(F "" "NAME;CORPUS;MAX_LEN;DICT;SEEDS" "SOURCES;LIBS" ${ARGN})
  if(NOT F_MAX_LEN)
    set(F_MAX_LEN 65536)
  endif()
  get_filename_component(corpus "${F_CORPUS}" ABSOLUTE)
  set(dict "")
  if(F_DICT)
    get_filename_component(dict "${F_DICT}" ABSOLUTE)
  endif()
  tollibar_add_executable(${F_NAME} ${F_SOURCES})
  target_link_libraries(${F_NAME} PRIVATE ${F_LIBS})
  tollibar_use_standin_build(${F_NAME})
  if(TOLLIBAR_FUZZ)
    target_link_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
    # The usual mark of a fuzzing build: an entry may skip what is too slow to search.
    target_compile_definitions(${F_NAME} PRIVATE FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION)
    file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/fuzz-targets/${F_NAME}
         CONTENT "$<TARGET_FILE:${F_NAME}>\n${corpus}\n${F_MAX_LEN}\n${dict}\n${F_SEEDS}\n")
    return()
  endif()
  if(NOT TARGET tollibar_fuzz_replay)
    add_library(tollibar_fuzz_replay OBJECT ${CMAKE_SOURCE_DIR}/tests/fuzz/replay.cpp)
  endif()
  target_sources(${F_NAME} PRIVATE $<TARGET_OBJECTS:tollibar_fuzz_replay>)
  add_test(NAME ${F_NAME} COMMAND ${CMAKE_SOURCE_DIR}/tests/support/isolate.sh $<TARGET_FILE:${F_NAME}> ${corpus})
  set_tests_properties(${F_NAME} PROPERTIES TIMEOUT 600)
endfunction()
