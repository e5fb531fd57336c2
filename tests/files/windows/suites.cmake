# SPDX-License-Identifier: GPL-3.0-or-later
quenchwick_add_test(tst_FilePickers SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_filepickers.cpp LIBRARIES game_fixtures toolkit_testing test_fixtures)
quenchwick_add_test(tst_FileWindowKeys SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_filewindowkeys.cpp LIBRARIES program_fixtures toolkit_testing test_fixtures)
