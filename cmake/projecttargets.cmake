# SPDX-License-Identifier: GPL-3.0-or-later

# quenchwick_project_targets(<variable>)
# Every target the project's folders define so far, folder by folder from the top: for the
# checks and settings that the configure applies once all targets are given.
function(quenchwick_project_targets result)
    set(all)
    set(folders ${PROJECT_SOURCE_DIR})
    while(folders)
        list(POP_FRONT folders folder)
        get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
        list(APPEND folders ${subfolders})
        get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
        list(APPEND all ${targets})
    endwhile()
    set(${result} ${all} PARENT_SCOPE)
endfunction()
