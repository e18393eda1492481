# Installing and packaging. `cmake --install` lays out a desktop game under the prefix:
#   games/pobbin                                  the program (Debian keeps games there)
#   share/pobbin/assets/                          the generated assets (found from bin/ by the program)
#   share/pobbin/screenshot.png                   frame 60 of a headless run, for the metainfo
#   share/applications/ID.desktop                 the menu entry
#   share/metainfo/ID.metainfo.xml                AppStream metainfo
#   share/icons/hicolor/NxN/apps/ID.png           the bird, drawn by pobbin_icons
#   share/man/man6/pobbin.6.gz                    made from --help by help2man
#   share/doc/pobbin/copyright                    the licence
#   share/doc/pobbin/copyright.musl               musl's, for its maths routines in the program
#   share/doc/pobbin/changelog.gz                 packaging/changelog, the package's history
# `cpack` in the build folder (./build.sh package) makes the Debian package of the same tree
# under /usr, its dependencies worked out by dpkg-shlibdeps.
set(POBBIN_APP_ID io.github.pobbin.PobbinPummel)
set(POBBIN_SCREENSHOT_URL ""
    CACHE STRING "where the build's screenshot is published, for the AppStream metainfo (none when empty)")
set(POBBIN_MAINTAINER "The Pobbin Pummel developers <pobbin@users.noreply.github.com>"
    CACHE STRING "the Debian package's maintainer, a name and an address")
set(POBBIN_COMMIT "" CACHE STRING "commit named by --version; empty: asked of git at each build")
set(pkg_dir ${CMAKE_BINARY_DIR}/packaging)
set(pkg_src ${CMAKE_SOURCE_DIR}/packaging)

find_program(POBBIN_HELP2MAN help2man)
find_program(POBBIN_GZIP gzip)
if(NOT POBBIN_HELP2MAN OR NOT POBBIN_GZIP)
  message(FATAL_ERROR
          "the man page needs help2man and gzip: apt-get install help2man gzip (or ./build.sh)")
endif()

# The commit --version names: asked of git at every build (no network), so that a new commit
# shows without configuring again; the header changes only when the commit does.
add_custom_target(pobbin_commit
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DOUT=${CMAKE_BINARY_DIR}/generated/pobbin_commit.h
          -DCOMMIT=${POBBIN_COMMIT} -P ${CMAKE_SOURCE_DIR}/cmake/pobbin_commit.cmake
  BYPRODUCTS ${CMAKE_BINARY_DIR}/generated/pobbin_commit.h
  COMMENT "Reading the commit for --version"
  VERBATIM)
target_include_directories(pobbin_app PRIVATE ${CMAKE_BINARY_DIR}/generated)
add_dependencies(pobbin_app pobbin_commit)

# Runs of the built program at build time need no sound card, and in the asan build Mesa's
# leaks at exit are not ours (see the README's asan note).
set(run_env ${CMAKE_COMMAND} -E env SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0)

add_executable(pobbin_icons ${CMAKE_SOURCE_DIR}/tools/assetgen/icons.cpp)
target_compile_options(pobbin_icons PRIVATE ${POBBIN_WARNINGS})
target_link_libraries(pobbin_icons PRIVATE pobbin_assetgen_core)
add_custom_command(
  OUTPUT ${pkg_dir}/icons.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${pkg_dir}/icons
  COMMAND pobbin_icons ${POBBIN_APP_ID} ${pkg_dir}/icons
  COMMAND ${CMAKE_COMMAND} -E touch ${pkg_dir}/icons.stamp
  DEPENDS pobbin_icons
  COMMENT "Drawing the desktop icons"
  VERBATIM)

add_custom_command(
  OUTPUT ${pkg_dir}/screenshot.png
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${pkg_dir}/screenshot-save
  COMMAND ${run_env} $<TARGET_FILE:pobbin> --headless --frames 201 --seed 1 --now 2026-12-23T10:00:00
          --assets ${POBBIN_ASSET_DIR} --data-dir ${pkg_dir}/screenshot-save
          --screenshot 200:${pkg_dir}/screenshot.png
  DEPENDS pobbin assets ${CMAKE_BINARY_DIR}/assets.stamp
  COMMENT "Taking the screenshot for the metainfo"
  VERBATIM)

set(metainfo ${pkg_dir}/${POBBIN_APP_ID}.metainfo.xml)
add_custom_command(
  OUTPUT ${metainfo}
  COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${pkg_src}/${POBBIN_APP_ID}.metainfo.xml.in -DOUT=${metainfo}
          -DSCREENSHOT=${pkg_dir}/screenshot.png -DSCREENSHOT_URL=${POBBIN_SCREENSHOT_URL}
          -P ${CMAKE_SOURCE_DIR}/cmake/metainfo.cmake
  DEPENDS ${pkg_src}/${POBBIN_APP_ID}.metainfo.xml.in ${pkg_dir}/screenshot.png
          ${CMAKE_SOURCE_DIR}/cmake/metainfo.cmake
  COMMENT "Writing the AppStream metainfo"
  VERBATIM)

add_custom_command(
  OUTPUT ${pkg_dir}/pobbin.6.gz
  COMMAND ${run_env} ${POBBIN_HELP2MAN} --no-info --section 6 --include ${pkg_src}/pobbin.h2m
          --output ${pkg_dir}/pobbin.6 $<TARGET_FILE:pobbin>
  COMMAND ${POBBIN_GZIP} -9nf ${pkg_dir}/pobbin.6
  DEPENDS pobbin ${pkg_src}/pobbin.h2m
  COMMENT "Writing the man page"
  VERBATIM)

add_custom_command(
  OUTPUT ${pkg_dir}/changelog.gz
  COMMAND ${POBBIN_GZIP} -9nc ${pkg_src}/changelog > ${pkg_dir}/changelog.gz
  DEPENDS ${pkg_src}/changelog
  COMMENT "Packing the changelog"
  VERBATIM)

add_custom_target(packaging_files ALL
  DEPENDS ${pkg_dir}/icons.stamp ${pkg_dir}/screenshot.png ${metainfo} ${pkg_dir}/pobbin.6.gz
          ${pkg_dir}/changelog.gz)

include(GNUInstallDirs)
# Debian's games live in /usr/games; from there the assets are ../share/pobbin/assets, as from bin/.
install(TARGETS pobbin RUNTIME DESTINATION games)
install(DIRECTORY ${POBBIN_ASSET_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/pobbin/assets)
install(FILES ${pkg_dir}/screenshot.png DESTINATION ${CMAKE_INSTALL_DATADIR}/pobbin)
install(FILES ${pkg_src}/${POBBIN_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${pkg_dir}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${pkg_dir}/pobbin.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pobbin
        RENAME copyright)
# The program carries musl's sin, cos, atan2, asin and hypot (third_party/musl_math).
install(FILES ${CMAKE_SOURCE_DIR}/third_party/musl_math/COPYRIGHT DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pobbin
        RENAME copyright.musl)
install(FILES ${pkg_dir}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pobbin)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pobbin)
set(CPACK_PACKAGE_VENDOR "The Pobbin Pummel developers")
set(CPACK_PACKAGE_CONTACT "${POBBIN_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${POBBIN_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade game: attack the bird that flies through the pipes")
set(CPACK_PACKAGE_DESCRIPTION
    "Pobbin, a small bird, flies by itself through gates of pipes while the
world scrolls. You do not steer it: you attack it, with whatever the
conveyor belt brings.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL opens the GL and EGL drivers at run time, where dpkg-shlibdeps cannot see them; without
# them the game still runs on SDL's software renderer.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1, libgl1-mesa-dri, libegl1, libegl-mesa0")
include(CPack)

if(POBBIN_TESTS)
  # The whole-run tests of the install tree, the package and a real window (tests/packaging).
  target_compile_definitions(pobbin_tests PRIVATE
    POBBIN_BUILD_DIR="${CMAKE_BINARY_DIR}"
    POBBIN_CMAKE="${CMAKE_COMMAND}"
    POBBIN_CPACK="${CMAKE_CPACK_COMMAND}"
    POBBIN_APP_ID="${POBBIN_APP_ID}")
  add_dependencies(pobbin_tests packaging_files)
endif()
