# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DSOURCES=<list file> -P includespelling.cmake
# Fails when a source file includes a project header by its place beside the file, such as
# "../engine/board.h" or "windows/gamehost.h": the compiler finds such a header next to the
# including file before any include root, so the roots would not keep it out.
file(STRINGS ${SOURCES} sources)
set(found 0)
foreach(source IN LISTS sources)
    cmake_path(GET source PARENT_PATH folder)
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" header "${line}")
        if(EXISTS ${folder}/${header})
            message("${source}: \"${header}\" is found beside the file; write it from the source root")
            math(EXPR found "${found} + 1")
        endif()
    endforeach()
endforeach()
if(found)
    message(FATAL_ERROR "${found} include(s) bypass the include roots")
endif()
list(LENGTH sources count)
message("${count} files include only through the include roots")
