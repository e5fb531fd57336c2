# SPDX-License-Identifier: GPL-3.0-or-later
quenchwick_add_test(tst_EditorWindow SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_editorwindow.cpp LIBRARIES editor_fixtures game_help toolkit_testing test_fixtures)
quenchwick_add_test(tst_EditorUndo SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_editorundo.cpp LIBRARIES editor_fixtures toolkit_testing test_fixtures)
quenchwick_add_test(tst_ColourChooser SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_colourchooser.cpp LIBRARIES editor_fixtures toolkit_testing test_fixtures)
quenchwick_add_test(tst_EditorSaveLevel SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_editorsavelevel.cpp LIBRARIES editor_fixtures toolkit_testing test_fixtures)
quenchwick_add_test(tst_EditorOpenLevel SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_editoropenlevel.cpp LIBRARIES editor_fixtures toolkit_testing test_fixtures)
quenchwick_add_test(tst_EditorKeys SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_editorkeys.cpp LIBRARIES program_fixtures toolkit_testing test_fixtures)
