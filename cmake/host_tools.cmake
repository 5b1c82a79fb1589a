# SPDX-License-Identifier: GPL-3.0-or-later
# Tools that the build itself runs (the icon renderer, source generators)
# must run on the build machine, also when the program is cross-compiled.
#
#   qt_add_executable(<target> ...)          the tool, as any executable
#   testek_host_tool(<target> <out-var>)     right after it, and again in
#                                            any folder that runs it
#   add_custom_command(... COMMAND ${<out-var>} ... DEPENDS ${<out-var>} ...)
#
# In a native build <out-var> is <target> itself, so the tool is built
# before the commands that run it, and again when it changes. Each such tool
# is exported to <build>/host-tools/<target>.cmake, and the target
# testek-host-tools builds them all.
#
# When cross-compiling, <out-var> is the imported executable
# testek_host::<target> from the native build folder named by
# TESTEK_HOST_TOOLS, in which testek-host-tools has been built
# (scripts/package-windows does this in build/windows/host). The
# cross-built <target> is then left out of the default build.

set(TESTEK_HOST_TOOLS "" CACHE PATH
    "Native build folder whose host tools a cross build runs (its testek-host-tools target built)")

if(NOT CMAKE_CROSSCOMPILING AND NOT TARGET testek-host-tools)
    add_custom_target(testek-host-tools)
endif()

function(testek_host_tool target out_var)
    get_property(known GLOBAL PROPERTY testek_host_tool_${target})
    if(known)
        set(${out_var} ${known} PARENT_SCOPE)
        return()
    endif()
    if(NOT TARGET ${target})
        message(FATAL_ERROR "testek_host_tool(${target}): define the executable ${target} first")
    endif()
    if(NOT CMAKE_CROSSCOMPILING)
        export(TARGETS ${target} NAMESPACE testek_host::
            FILE ${CMAKE_BINARY_DIR}/host-tools/${target}.cmake)
        add_dependencies(testek-host-tools ${target})
        set(tool ${target})
    else()
        set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL ON)
        set(file ${TESTEK_HOST_TOOLS}/host-tools/${target}.cmake)
        if(NOT TESTEK_HOST_TOOLS OR NOT EXISTS ${file})
            message(FATAL_ERROR "Cross-compiling needs the host tool ${target}: configure this tree "
                "natively in a folder, build its target testek-host-tools there, and name that "
                "folder in TESTEK_HOST_TOOLS (missing: ${file})")
        endif()
        include(${file})
        set_target_properties(testek_host::${target} PROPERTIES IMPORTED_GLOBAL TRUE)
        set(tool testek_host::${target})
    endif()
    set_property(GLOBAL PROPERTY testek_host_tool_${target} ${tool})
    set(${out_var} ${tool} PARENT_SCOPE)
endfunction()
