# The build's identity for --version and the log's first line: the project's version, the build
# type and the source commit, read once when CMake configures ("unknown" outside a git checkout).

execute_process(COMMAND git rev-parse --short=12 HEAD
  WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
  OUTPUT_VARIABLE GEARFALL_COMMIT OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE commitResult ERROR_QUIET)
if(NOT commitResult EQUAL 0 OR GEARFALL_COMMIT STREQUAL "")
  set(GEARFALL_COMMIT "unknown")
endif()
set(GEARFALL_BUILD_TYPE "${CMAKE_BUILD_TYPE}")
if(GEARFALL_BUILD_TYPE STREQUAL "")
  set(GEARFALL_BUILD_TYPE "None")
endif()
configure_file("${PROJECT_SOURCE_DIR}/cmake/BuildInfo.h.in" "${PROJECT_BINARY_DIR}/generated/BuildInfo.h" @ONLY)
target_include_directories(gearfall PRIVATE "${PROJECT_BINARY_DIR}/generated")
