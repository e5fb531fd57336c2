# SPDX-License-Identifier: GPL-3.0-or-later
# Scripts, not Qt Test suites: the hand-made install and the Debian package.
add_test(NAME tst_Install
    COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/tst_install.sh ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR} ${PROJECT_VERSION})
if(QUENCHWICK_PACKAGE_CHECKS)
    foreach(judge IN ITEMS dpkg-deb dpkg-shlibdeps lintian appstreamcli desktop-file-validate
            update-mime-database update-desktop-database gio)
        find_program(found_${judge} ${judge})
        if(NOT found_${judge})
            message(FATAL_ERROR "${judge}, which the package checks take, is missing: install it "
                "(on Debian dpkg-dev, file, lintian, appstream, desktop-file-utils, shared-mime-info and "
                "libglib2.0-bin hold them), "
                "or configure with -DQUENCHWICK_PACKAGE_CHECKS=OFF.")
        endif()
    endforeach()
    add_test(NAME tst_DebPackage
        COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/tst_debpackage.sh ${CMAKE_CPACK_COMMAND} ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR} ${PROJECT_VERSION})
    set_tests_properties(tst_DebPackage PROPERTIES TIMEOUT 300)
    # The level files' type as the desktop's own tools read it.
    add_test(NAME tst_LevelType
        COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/tst_leveltype.sh ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR})
endif()
