# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the C++ table of every drawing's title, description and natural
# size, read from the <title>, <desc> and <svg width height> of each SVG.
#   cmake -DFIGURES=<dir of *.svg> -DOUTPUT=<file.cpp> -P figure_texts.cmake

file(GLOB svgs ${FIGURES}/*.svg)
list(SORT svgs)

function(xml_text input output)
    string(REPLACE "&lt;" "<" text "${input}")
    string(REPLACE "&gt;" ">" text "${text}")
    string(REPLACE "&quot;" "\"" text "${text}")
    string(REPLACE "&apos;" "'" text "${text}")
    string(REPLACE "&amp;" "&" text "${text}")
    string(STRIP "${text}" text)
    set(${output} "${text}" PARENT_SCOPE)
endfunction()

set(rows "")
foreach(svg ${svgs})
    get_filename_component(name ${svg} NAME_WE)
    file(READ ${svg} content)
    set(title "")
    set(desc "")
    set(width 0)
    set(height 0)
    if(content MATCHES "<svg[^>]*[ \t\n]width=\"([0-9]+)\"")
        set(width ${CMAKE_MATCH_1})
    endif()
    if(content MATCHES "<svg[^>]*[ \t\n]height=\"([0-9]+)\"")
        set(height ${CMAKE_MATCH_1})
    endif()
    if(content MATCHES "<title>([^<]*)</title>")
        xml_text("${CMAKE_MATCH_1}" title)
    endif()
    if(content MATCHES "<desc>([^<]*)</desc>")
        xml_text("${CMAKE_MATCH_1}" desc)
    endif()
    string(APPEND rows "    {\"${name}\", R\"fig(${title})fig\", R\"fig(${desc})fig\", ${width}, ${height}},\n")
endforeach()

set(source "// Generated from src/figures/*.svg by figure_texts.cmake; do not edit.
#include \"figure_texts.h\"

namespace testek::view {

const std::vector<FigureText>& figureTexts()
{
    static const std::vector<FigureText> table{
${rows}    };
    return table;
}

} // namespace testek::view
")

# Rewritten only when it changes, so that an unrelated SVG edit rebuilds little.
if(EXISTS ${OUTPUT})
    file(READ ${OUTPUT} old)
    if(old STREQUAL source)
        return()
    endif()
endif()
file(WRITE ${OUTPUT} "${source}")
