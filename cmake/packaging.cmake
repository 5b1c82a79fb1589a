# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package (cpack -G DEB, or scripts/package): everything the
# install rules put under the prefix, installed under /usr.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME testek)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_IGNORE_FILES /build/ /\\.git)

set(TESTEK_MAINTAINER "The Testek developers <testek@example.org>" CACHE STRING
    "Maintainer field of the Debian package")
set(CPACK_PACKAGE_CONTACT ${TESTEK_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TESTEK_MAINTAINER})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "geometry tutor on the surface area and volume of solids")
# The extended description; CPack indents it and marks the empty line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[Testek felszíne és térfogata is a Hungarian desktop geometry tutor for
school pupils. Two tabbed topic screens explain surface area, volume and
their units and introduce six solids (cube, cuboid, prism, cylinder,
pyramid, cone); twelve illustrated lessons show step by step how the
surface area or the volume of each solid is found; an exercise screen asks
seven multiple-choice questions on one of fifteen topics and gives the
score.

Every text, drawing and question is built in: the program needs no network
and writes no files.]=])

# dpkg-shlibdeps finds the Qt libraries the program links. It cannot see
# plugins, which Qt loads at run time: the X11 platform plugin comes with
# libqt6gui6 and the SVG icon engine that draws the window icon with
# libqt6svg6, both found already; the Wayland platform plugin is a package of
# its own, without which Qt falls back to X11 (XWayland).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

include(CPack)
