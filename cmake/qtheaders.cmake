# SPDX-License-Identifier: GPL-3.0-or-later
# Qt's headers, compiled once and read by many targets: most of a file's compile is
# otherwise spent reading them again. With g++ only: its compiled headers take a target's
# own definitions, which clang's refuse.
set(QUENCHWICK_SHARING_QT_HEADERS OFF)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(QUENCHWICK_SHARING_QT_HEADERS ON)
endif()
# For the libraries and programs: the sanitizer build turns it on. A player's build, and so
# the plain one of ./run-tests, compiles each file with only what it includes, so a file that
# lacks an include fails there.
option(QUENCHWICK_SHARED_QT_HEADERS
    "Compile Qt's headers once for all libraries and programs (g++ only): a faster build, a larger build folder" OFF)

# quenchwick_reaches(<variable> <wanted target> <targets...>)
# Whether the targets, or what they pass on to those that link them, bring <wanted target>.
function(quenchwick_reaches result wanted)
    set(pending ${ARGN})
    set(seen)
    while(pending)
        list(POP_FRONT pending target)
        if(target STREQUAL wanted)
            set(${result} ON PARENT_SCOPE)
            return()
        endif()
        if(NOT TARGET ${target} OR target IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${target})
        get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
        if(links)
            # What a static library links privately reaches the link alone, not the compiler.
            list(FILTER links EXCLUDE REGEX "^\\$<LINK_ONLY:")
            list(APPEND pending ${links})
        endif()
    endwhile()
    set(${result} OFF PARENT_SCOPE)
endfunction()

# quenchwick_share_headers(<target> <group> <header>)
# The first target of <group> compiles <header>; the others reuse it. A group's targets must
# be compiled alike: the same Qt modules, options and folder-dependent Qt definitions.
function(quenchwick_share_headers target group header)
    if(NOT QUENCHWICK_SHARING_QT_HEADERS)
        return()
    endif()
    get_property(first GLOBAL PROPERTY quenchwick_shared_headers_${group})
    if(first)
        target_precompile_headers(${target} REUSE_FROM ${first})
    else()
        target_precompile_headers(${target} PRIVATE ${header})
        set_property(GLOBAL PROPERTY quenchwick_shared_headers_${group} ${target})
    endif()
endfunction()

# quenchwick_share_qt_headers()
# Each library and program of the project reads Qt's headers from one compiled copy, of Qt
# Widgets for those that see the widgets and of Qt Core for the others. Neither lets a file
# reach a header of the project, and a library that must not see the widgets gets Qt Core's.
function(quenchwick_share_qt_headers)
    if(NOT QUENCHWICK_SHARED_QT_HEADERS OR NOT QUENCHWICK_SHARING_QT_HEADERS)
        return()
    endif()
    # The compiled copies belong to targets of their own, which depend on nothing of the
    # project, so that any target can wait for them.
    set(empty ${PROJECT_BINARY_DIR}/qtheaders.cpp)
    file(CONFIGURE OUTPUT ${empty} CONTENT "")
    foreach(module IN ITEMS Widgets Core)
        add_library(qt_${module}_headers OBJECT ${empty})
        target_link_libraries(qt_${module}_headers PRIVATE Qt6::${module} quenchwick_build_settings)
        set_target_properties(qt_${module}_headers PROPERTIES AUTOMOC OFF)
        target_precompile_headers(qt_${module}_headers PRIVATE <Qt${module}>)
    endforeach()

    quenchwick_project_targets(targets)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        get_target_property(own ${target} PRECOMPILE_HEADERS)
        get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
        if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$" OR own OR reused)
            continue()
        endif()
        get_target_property(links ${target} LINK_LIBRARIES)
        # Qt Test defines its folders per folder of the build: the suites share their own.
        quenchwick_reaches(test Qt6::Test ${links})
        quenchwick_reaches(widgets Qt6::Widgets ${links})
        quenchwick_reaches(core Qt6::Core ${links})
        if(test)
            continue()
        elseif(widgets)
            target_precompile_headers(${target} REUSE_FROM qt_Widgets_headers)
        elseif(core)
            target_precompile_headers(${target} REUSE_FROM qt_Core_headers)
        endif()
    endforeach()
endfunction()
