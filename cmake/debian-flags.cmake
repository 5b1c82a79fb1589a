# SPDX-License-Identifier: GPL-3.0-or-later
# The packaged build (the release preset) is compiled as Debian compiles its
# packages: with the flags dpkg-buildflags gives, every hardening feature on
# (hardening=+all, which adds the immediate binding to Debian's default
# relro), and -fcf-protection where the compiler has it. Debian's -O2 takes
# the place of the build type's own optimisation (-O3 for Release).
# dpkg-buildflags runs in the source folder, so its -ffile-prefix-map writes
# the source paths relative, and no build path is left in the program.
# ELF targets only: a Windows build keeps its own flags.

option(TESTEK_DEBIAN_FLAGS "Compile with Debian's default build flags, all hardening on" OFF)

if(TESTEK_DEBIAN_FLAGS AND CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
    find_program(TESTEK_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
    foreach(variable CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                    ${TESTEK_DPKG_BUILDFLAGS} --get ${variable}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE debian_${variable} OUTPUT_STRIP_TRAILING_WHITESPACE
            COMMAND_ERROR_IS_FATAL ANY)
    endforeach()

    include(CheckCXXCompilerFlag)
    check_cxx_compiler_flag(-fcf-protection TESTEK_HAVE_CF_PROTECTION)
    set(cf_protection "")
    if(TESTEK_HAVE_CF_PROTECTION)
        set(cf_protection -fcf-protection)
    endif()

    # The build folder's own files (moc, rcc) are written relative to it,
    # wherever it lies, so that the program does not depend on where it was
    # built (the last matching map wins).
    set(binary_prefix_map "-ffile-prefix-map=${PROJECT_BINARY_DIR}=.")

    string(APPEND CMAKE_CXX_FLAGS " ${debian_CPPFLAGS} ${debian_CXXFLAGS} ${cf_protection} ${binary_prefix_map}")
    set(CMAKE_CXX_FLAGS_RELEASE "-DNDEBUG")
    string(APPEND CMAKE_EXE_LINKER_FLAGS " ${debian_LDFLAGS}")
    string(APPEND CMAKE_SHARED_LINKER_FLAGS " ${debian_LDFLAGS}")
    # The package test reads the flags each source was compiled with.
    set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
    message(STATUS "Debian build flags: ${CMAKE_CXX_FLAGS} | ${CMAKE_EXE_LINKER_FLAGS}")
endif()
