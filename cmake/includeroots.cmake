# SPDX-License-Identifier: GPL-3.0-or-later

# quenchwick_include_root(<target>)
# Gives <target> an include root of its own in the build tree: a link to each header among
# its sources, under the header's path in the source tree. A file then finds a header such as
# "files/levelrecord.h" only when its target owns or links the target that owns it; any other
# is "No such file" to the compiler. A library exports its root; a program keeps it private.
function(quenchwick_include_root target)
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    # Made afresh on every configure, so that a header taken out of a target goes with it.
    file(REMOVE_RECURSE ${root})
    file(MAKE_DIRECTORY ${root})
    get_target_property(sources ${target} SOURCES)
    get_target_property(folder ${target} SOURCE_DIR)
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
        cmake_path(GET name PARENT_PATH subfolder)
        file(MAKE_DIRECTORY ${root}/${subfolder})
        file(CREATE_LINK ${header} ${root}/${name} SYMBOLIC)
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
