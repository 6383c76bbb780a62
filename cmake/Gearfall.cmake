# Compiler flags shared by every target, and the one-line helpers for tests and benchmarks.

add_library(gearfall_flags INTERFACE)
target_compile_options(gearfall_flags INTERFACE -Wall -Wextra)
# No fused multiply-adds: the golden replay must give the same save on every compiler and CPU.
target_compile_options(gearfall_flags INTERFACE -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 reports false overlaps inside std::string at -O3 (its bug 105329).
  target_compile_options(gearfall_flags INTERFACE -Wno-restrict)
endif()
if(GEARFALL_WERROR)
  target_compile_options(gearfall_flags INTERFACE -Werror)
endif()
if(GEARFALL_SANITIZE)
  # Debug sections compressed: every test program links the whole game, and uncompressed they
  # add a gigabyte to a build tree that must fit on the test machine's disk.
  target_compile_options(gearfall_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined -gz)
  target_link_options(gearfall_flags INTERFACE -fsanitize=address,undefined -gz)
endif()
target_compile_definitions(gearfall_flags INTERFACE GEARFALL_ASSET_DIR="${PROJECT_SOURCE_DIR}/assets")

# gearfall_add_test(NAME source... [LABELS label...]) — one test program, registered with CTest.
function(gearfall_add_test name)
  cmake_parse_arguments(ARG "" "" "LABELS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE gearfall_game gearfall_testsupport GTest::gtest_main GTest::gmock)
  if(NOT ARG_LABELS)
    set(ARG_LABELS unit)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}" TIMEOUT 600)
endfunction()

# gearfall_add_bench(NAME source...) — one Google Benchmark program.
function(gearfall_add_bench name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE gearfall_game benchmark::benchmark)
endfunction()

# gearfall_rasterise(SVG PNG SIZE) — a build rule that draws SVG as a SIZE-pixel square PNG.
function(gearfall_rasterise svg png size)
  find_program(RSVG_CONVERT rsvg-convert REQUIRED)
  get_filename_component(dir "${png}" DIRECTORY)
  file(RELATIVE_PATH shown "${PROJECT_SOURCE_DIR}" "${svg}")
  add_custom_command(OUTPUT "${png}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${dir}"
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o "${png}" "${svg}"
    DEPENDS "${svg}"
    COMMENT "Rasterising ${shown} at ${size} px"
    VERBATIM)
endfunction()
