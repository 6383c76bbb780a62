# The browser build's libraries: Bullet, SQLite, FreeType, HarfBuzz and stb compiled to
# WebAssembly by scripts/build-web into GEARFALL_WEB_PREFIX; the header-only ones from Debian's
# packages. The targets carry the names the desktop build finds, so src/ links the same way.
set(GEARFALL_WEB_PREFIX "" CACHE PATH "Where scripts/build-web installed the WebAssembly libraries")
if(NOT GEARFALL_WEB_PREFIX)
  message(FATAL_ERROR "The web build needs -DGEARFALL_WEB_PREFIX (scripts/build-web sets it)")
endif()

# Header-only libraries come from the host's /usr/include, one folder each, never all of it
# (its C library headers are not Emscripten's).
set(GEARFALL_WEB_HEADERS "${CMAKE_BINARY_DIR}/web-headers")
foreach(dir nlohmann glm fmt spdlog CLI)
  if(NOT EXISTS "${GEARFALL_WEB_HEADERS}/${dir}")
    file(MAKE_DIRECTORY "${GEARFALL_WEB_HEADERS}")
    file(CREATE_LINK "/usr/include/${dir}" "${GEARFALL_WEB_HEADERS}/${dir}" SYMBOLIC)
  endif()
endforeach()

function(gearfall_web_target name)
  cmake_parse_arguments(ARG "" "" "LIBS;INCLUDES;DEFINES;OPTIONS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(includes ${ARG_INCLUDES})
  if(NOT includes)
    set(includes "${GEARFALL_WEB_PREFIX}/include")
  endif()
  set_target_properties(${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${includes}"
    INTERFACE_LINK_LIBRARIES "${ARG_LIBS}"
    INTERFACE_COMPILE_DEFINITIONS "${ARG_DEFINES}"
    INTERFACE_LINK_OPTIONS "${ARG_OPTIONS}")
endfunction()

set(lib "${GEARFALL_WEB_PREFIX}/lib")
gearfall_web_target(nlohmann_json::nlohmann_json INCLUDES "${GEARFALL_WEB_HEADERS}")
gearfall_web_target(glm::glm INCLUDES "${GEARFALL_WEB_HEADERS}" DEFINES GLM_FORCE_PURE)
gearfall_web_target(fmt::fmt INCLUDES "${GEARFALL_WEB_HEADERS}" DEFINES FMT_HEADER_ONLY)
gearfall_web_target(spdlog::spdlog INCLUDES "${GEARFALL_WEB_HEADERS}"
                    DEFINES SPDLOG_HEADER_ONLY SPDLOG_FMT_EXTERNAL SPDLOG_NO_THREAD_ID)
gearfall_web_target(CLI11::CLI11 INCLUDES "${GEARFALL_WEB_HEADERS}")
gearfall_web_target(SQLite::SQLite3 LIBS "${lib}/libsqlite3.a")
gearfall_web_target(Freetype::Freetype LIBS "${lib}/libfreetype.a"
                    INCLUDES "${GEARFALL_WEB_PREFIX}/include/freetype2")
gearfall_web_target(PkgConfig::HARFBUZZ LIBS "${lib}/libharfbuzz.a;${lib}/libfreetype.a"
                    INCLUDES "${GEARFALL_WEB_PREFIX}/include/harfbuzz")
gearfall_web_target(PkgConfig::GEARFALL_STB LIBS "${lib}/libstb.a")
# The browser gives GL, the window and input (host/web), and the page ships its fonts: these
# desktop libraries have no part in the web build.
gearfall_web_target(SDL2::SDL2)
gearfall_web_target(PkgConfig::EPOXY)
gearfall_web_target(PkgConfig::FONTCONFIG)
set(BULLET_INCLUDE_DIRS "${GEARFALL_WEB_PREFIX}/include/bullet")
set(BULLET_LIBRARIES "${lib}/libBulletDynamics.a;${lib}/libBulletCollision.a;${lib}/libLinearMath.a")

# gearfall_web_page(TARGET): links TARGET as gearfall.js + .wasm + .data for the page in web/:
# WebGL 2 only, the assets, the pictures made at build time and the subset fonts in the data
# file, the save folder on IndexedDB.
function(gearfall_web_page target)
  set(host "${PROJECT_SOURCE_DIR}/src/platform/host/web")
  set(fonts "${CMAKE_BINARY_DIR}/fonts")
  target_link_options(${target} PRIVATE
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
    -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 -lidbfs.js
    "-sEXPORTED_RUNTIME_METHODS=['ccall','FS']"
    "SHELL:--pre-js ${host}/WebHost.pre.js"
    "SHELL:--exclude-file *.svg"
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
    "SHELL:--preload-file ${CMAKE_BINARY_DIR}/generated-assets@/generated"
    "SHELL:--preload-file ${fonts}@/fonts")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${host}/WebHost.pre.js")
endfunction()

# The game catches JSON errors of damaged saves and tables: the browser build keeps exceptions,
# as WebAssembly's own: the JavaScript-based mode sends every call that may throw through a
# JavaScript trampoline.
target_compile_options(gearfall_flags INTERFACE -fwasm-exceptions)
target_link_options(gearfall_flags INTERFACE -fwasm-exceptions)

# Clang 14 warns that the coroutines it finds through host/web/compat/coroutine are old.
target_compile_options(gearfall_flags INTERFACE $<$<COMPILE_LANGUAGE:CXX>:-Wno-deprecated-experimental-coroutine>)
# What the browser's C++ library lacks (host/web/compat), in front of every C++ file.
target_compile_options(gearfall_flags INTERFACE
  "$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include ${PROJECT_SOURCE_DIR}/src/platform/host/web/compat/LibcxxCompat.h>"
  "$<$<COMPILE_LANGUAGE:CXX>:SHELL:-isystem ${PROJECT_SOURCE_DIR}/src/platform/host/web/compat>")
