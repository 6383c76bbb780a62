# `cmake --install`: the binary, the assets (with the sprites made at build time) under
# share/gearfall, the desktop entry, the icon at the usual sizes and the AppStream metainfo;
# and CPack's Debian package of the same tree.

include(GNUInstallDirs)

set(GEARFALL_APP_ID "org.gearfall.Gearfall")
set(GEARFALL_DATA_DIR "${CMAKE_INSTALL_DATADIR}/gearfall")
# The game looks for its assets at this path from its own folder, so the tree can move.
file(RELATIVE_PATH GEARFALL_INSTALLED_ASSETS "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${GEARFALL_DATA_DIR}")
set_property(SOURCE "${PROJECT_SOURCE_DIR}/src/platform/InstallLayout.cpp" TARGET_DIRECTORY gearfall_platform
  APPEND PROPERTY
  COMPILE_DEFINITIONS GEARFALL_INSTALLED_ASSETS="${GEARFALL_INSTALLED_ASSETS}")

install(TARGETS gearfall RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
# The SVG sources stay behind: the game reads the PNGs rasterised from them.
install(DIRECTORY "${PROJECT_SOURCE_DIR}/assets/" DESTINATION "${GEARFALL_DATA_DIR}"
  PATTERN "*.svg" EXCLUDE)
install(DIRECTORY "${PROJECT_BINARY_DIR}/generated-assets/" DESTINATION "${GEARFALL_DATA_DIR}")

install(FILES "${PROJECT_SOURCE_DIR}/packaging/gearfall.desktop"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
configure_file("${PROJECT_SOURCE_DIR}/packaging/${GEARFALL_APP_ID}.metainfo.xml"
  "${PROJECT_BINARY_DIR}/packaging/${GEARFALL_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/packaging/${GEARFALL_APP_ID}.metainfo.xml"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# The application icon, rasterised from our SVG at the hicolor theme's usual sizes.
set(GEARFALL_ICON_SIZES 16 24 32 48 64 128 256 512)
set(iconSvg "${PROJECT_SOURCE_DIR}/packaging/gearfall.svg")
set(iconPngs)
foreach(size ${GEARFALL_ICON_SIZES})
  set(png "${PROJECT_BINARY_DIR}/packaging/icons/${size}x${size}/gearfall.png")
  gearfall_rasterise("${iconSvg}" "${png}" ${size})
  list(APPEND iconPngs "${png}")
  install(FILES "${png}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
add_custom_target(gearfall_app_icons ALL DEPENDS ${iconPngs})
install(FILES "${iconSvg}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")

# Debian package: `cpack -G DEB` in a build configured with CMAKE_INSTALL_PREFIX=/usr.
set(CPACK_PACKAGE_NAME "gearfall")
set(CPACK_PACKAGE_VENDOR "Gearfall")
set(CPACK_PACKAGE_CONTACT "Gearfall developers <gearfall@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idle game: merge gears, drive a machine that drops cash balls")
set(CPACK_PACKAGE_DESCRIPTION "Buy gears, drop them on a board and merge equal gears. A start gear drives every gear connected to it; turning ball gears drop physics balls into a tower of cylinders that pay cash.")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so shlibdeps cannot see them: the fonts found through fontconfig, the GL
# and EGL libraries SDL and libepoxy open, and (recommended) Mesa's drivers and the CJK fonts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core, libgl1, libegl1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri, fonts-noto-cjk")
include(CPack)
