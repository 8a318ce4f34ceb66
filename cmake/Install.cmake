# Installing the game as the desktop expects (the freedesktop layout under the prefix) and its
# Debian package: `cmake --install build --prefix DIR`, `cd build && cpack -G DEB`.
include(GNUInstallDirs)

# The installed game finds its content from where its executable is, so a prefix given at
# install time (cmake --install --prefix, or the package's /usr) needs no rebuild.
file(RELATIVE_PATH _zuzu_content_from_bin /prefix/${CMAKE_INSTALL_BINDIR}
     /prefix/${CMAKE_INSTALL_DATADIR}/zuzu/content)
target_compile_definitions(zuzu PRIVATE ZUZU_INSTALLED_CONTENT_DIR="${_zuzu_content_from_bin}")

# The icons: the splash's emblem drawn by the game's own tessellator and rasteriser at the
# hicolor theme's sizes, and as SVG from the same shapes.
add_executable(zuzu_art_icon tools/art_icon/main.cpp tools/art_icon/SpriteIcon.cpp)
target_link_libraries(zuzu_art_icon PRIVATE zuzu_engine_render)
set(ZUZU_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(_icon_files ${CMAKE_BINARY_DIR}/icons/hicolor/scalable/apps/zuzu.svg)
foreach(_s ${ZUZU_ICON_SIZES})
  list(APPEND _icon_files ${CMAKE_BINARY_DIR}/icons/hicolor/${_s}x${_s}/apps/zuzu.png)
endforeach()
add_custom_command(OUTPUT ${_icon_files}
  COMMAND zuzu_art_icon ${CMAKE_SOURCE_DIR}/content/art/startup startup_logo ${CMAKE_BINARY_DIR}/icons ${ZUZU_ICON_SIZES}
  DEPENDS zuzu_art_icon ${CMAKE_SOURCE_DIR}/content/art/startup/logo.json
  COMMENT "Drawing the desktop icons from the splash emblem")
# Debian's manual pages are compressed, without a time stamp (the same bytes every build).
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/zuzu.6.gz
  COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/packaging/zuzu.6 > ${CMAKE_BINARY_DIR}/zuzu.6.gz
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/zuzu.6)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/changelog.gz
  COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/packaging/changelog > ${CMAKE_BINARY_DIR}/changelog.gz
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog)
add_custom_target(zuzu_desktop_files ALL DEPENDS ${_icon_files} ${CMAKE_BINARY_DIR}/zuzu.6.gz ${CMAKE_BINARY_DIR}/changelog.gz)

set(ZUZU_APP_ID example.zuzu.Zuzu)
install(TARGETS zuzu RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The scripts that generate art are the sources of some files, not content the game reads.
install(DIRECTORY content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zuzu/content PATTERN "*.py" EXCLUDE)
install(FILES packaging/${ZUZU_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${ZUZU_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${CMAKE_BINARY_DIR}/zuzu.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES packaging/copyright ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zuzu)

set(CPACK_PACKAGE_NAME zuzu)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_VENDOR "The Zuzu developers")
set(CPACK_PACKAGE_CONTACT "The Zuzu developers <maintainers@zuzu.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "round little cartoon pet to look after")
# Debian's description lines stay within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION "Zuzu is a single-player virtual pet: feed, wash and put to bed a round
honey-coloured creature in its house, decorate its rooms, dress it up, and play
mini games for coins.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A game, with its executable in bin as GNUInstallDirs and the freedesktop layout have it (Debian's
# own archive puts games in /usr/games, which lintian notes; the desktop entry and PATH find bin).
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://zuzu.example/)
# The libraries the executable links, found by dpkg-shlibdeps; the fonts its texts are set in
# are read as files, which no linker sees.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
# Without it the reminders fall back to a line of output.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libnotify-bin")
include(CPack)
