# SPDX-License-Identifier: GPL-3.0-or-later

# quenchwick_include_root(<target>)
# Gives <target> an include root of its own in the build tree: for each header among its
# sources, a forwarding header under the header's path in the source tree that includes the
# header itself by its full path. A file then finds a header such as "files/levelrecord.h"
# only when its target owns or links the target that owns it; any other is "No such file"
# to the compiler. The compiler reads the header where it lies, so its messages name the
# real file, and no file system links are needed. A library exports its root; a program
# keeps it private. Call it once the target's sources are all given: a header added later
# has no forwarding header.
function(quenchwick_include_root target)
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    get_target_property(sources ${target} SOURCES)
    get_target_property(folder ${target} SOURCE_DIR)
    set(forwards)
    foreach(source IN LISTS sources)
        if(NOT source MATCHES "\\.h$")
            continue()
        endif()
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder} NORMALIZE OUTPUT_VARIABLE header)
        cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${header} NORMALIZE inside)
        if(NOT inside)
            message(FATAL_ERROR "${target}: ${source} lies outside the source tree")
        endif()
        cmake_path(RELATIVE_PATH header BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE name)
        # A build folder made when the roots held links: writing through one would
        # overwrite the header itself.
        if(IS_SYMLINK ${root}/${name})
            file(REMOVE ${root}/${name})
        endif()
        # Written only when its text changes, so that a configure rebuilds nothing.
        file(CONFIGURE OUTPUT ${root}/${name} CONTENT "#include \"${header}\"\n")
        list(APPEND forwards ${root}/${name})
    endforeach()
    # A header taken out of the target goes from its root.
    file(GLOB_RECURSE present LIST_DIRECTORIES false ${root}/*)
    foreach(file IN LISTS present)
        if(NOT file IN_LIST forwards)
            file(REMOVE ${file})
        endif()
    endforeach()

    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
        target_include_directories(${target} PRIVATE ${root})
    elseif(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()

# quenchwick_check_include_roots()
# Stops the configure when any target of the project puts a folder of the source tree on an
# include path, which would let its files reach headers past the include roots. Lists the
# project's own source files in quenchwick-sources.txt of the build folder, for the test that
# no file includes a header by its place beside it (tests/boundaries/).
function(quenchwick_check_include_roots)
    set(sources)
    quenchwick_project_targets(targets)
    foreach(target IN LISTS targets)
        get_target_property(files ${target} SOURCES)
        get_target_property(base ${target} SOURCE_DIR)
        foreach(file IN LISTS files)
            cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${base} NORMALIZE)
            cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${file} NORMALIZE inside)
            cmake_path(IS_PREFIX PROJECT_BINARY_DIR ${file} NORMALIZE built)
            if(inside AND NOT built AND file MATCHES "\\.(cpp|h)$")
                list(APPEND sources ${file})
            endif()
        endforeach()
        foreach(property INCLUDE_DIRECTORIES INTERFACE_INCLUDE_DIRECTORIES)
            get_target_property(paths ${target} ${property})
            foreach(path IN LISTS paths)
                cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${path}" NORMALIZE inside)
                # A build folder may lie inside the source tree.
                cmake_path(IS_PREFIX PROJECT_BINARY_DIR "${path}" NORMALIZE built)
                if(inside AND NOT built)
                    message(FATAL_ERROR "${target} has ${path} in ${property}: include its "
                                        "headers through the include roots (cmake/includeroots.cmake)")
                endif()
            endforeach()
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES sources)
    list(SORT sources)
    list(JOIN sources "\n" lines)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/quenchwick-sources.txt CONTENT "${lines}\n")
endfunction()
