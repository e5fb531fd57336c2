# SPDX-License-Identifier: GPL-3.0-or-later
quenchwick_add_test(tst_Keyboard SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_keyboard.cpp LIBRARIES program_fixtures toolkit_testing test_fixtures)
quenchwick_add_test(tst_Accessibility SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_accessibility.cpp LIBRARIES game_fixtures editor_fixtures game_help colours toolkit_testing test_fixtures)
quenchwick_add_test(tst_ProgramIdentity SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_programidentity.cpp LIBRARIES game_fixtures editor_fixtures toolkit_testing test_fixtures)
quenchwick_add_test(tst_StartupLibraries SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_startuplibraries.cpp LIBRARIES game_fixtures editor_fixtures toolkit_testing test_fixtures)
# A script, not a Qt Test suite: every program built, read as the dynamic linker reads it.
add_test(NAME tst_SearchPaths COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/tst_searchpaths.sh ${CMAKE_BINARY_DIR})
