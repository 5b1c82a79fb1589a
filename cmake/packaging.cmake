# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package (cpack -G DEB, or scripts/package): everything the
# install rules put under the prefix, installed under /usr.

# rcc writes each resource's modification time into the program. The
# program never reads it; so that a build from a fresh checkout has the
# same bytes as any other, every custom command (rcc among them) runs with
# SOURCE_DATE_EPOCH set to the newest changelog entry's time, which rcc
# writes instead.
find_program(TESTEK_DPKG_PARSECHANGELOG dpkg-parsechangelog)
if(TESTEK_DPKG_PARSECHANGELOG)
    execute_process(COMMAND ${TESTEK_DPKG_PARSECHANGELOG} -l ${PROJECT_SOURCE_DIR}/data/changelog -S Timestamp
        OUTPUT_VARIABLE changelog_time OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/changelog)
    set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${changelog_time}")
else()
    message(STATUS "No dpkg-parsechangelog: the resources carry their files' times")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME testek)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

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
# the plugins Qt loads at run time: the X11 platform plugin (the window icon
# is drawn by the program itself, with Qt Svg). A plugin's package is named
# only when it is not the package of the library it belongs to, which
# dpkg-shlibdeps names already (on Debian 12 it comes with libqt6gui6).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

function(testek_debian_package_of file result)
    execute_process(COMMAND dpkg-query --search ${file}
        OUTPUT_VARIABLE owner ERROR_QUIET RESULT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(status EQUAL 0 AND owner MATCHES "^([^:,]+)")
        set(${result} ${CMAKE_MATCH_1} PARENT_SCOPE)
    else()
        set(${result} "" PARENT_SCOPE)
    endif()
endfunction()

set(plugin_packages)
foreach(pair "Qt6::Gui platforms/libqxcb.so")
    separate_arguments(pair)
    list(GET pair 0 library)
    list(GET pair 1 plugin)
    set(file ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/${plugin})
    get_target_property(library_file ${library} LOCATION)
    testek_debian_package_of(${file} plugin_package)
    testek_debian_package_of(${library_file} library_package)
    if(NOT plugin_package)
        message(STATUS "No Debian package owns ${file}; the package will not depend on it")
    elseif(NOT plugin_package STREQUAL library_package)
        list(APPEND plugin_packages ${plugin_package})
    endif()
endforeach()
list(REMOVE_DUPLICATES plugin_packages)
list(JOIN plugin_packages ", " CPACK_DEBIAN_PACKAGE_DEPENDS)

# The Wayland platform plugin is a large package (it brings Qt Quick);
# without it Qt shows the windows through X11, XWayland on a Wayland desktop.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-wayland")

include(CPack)
