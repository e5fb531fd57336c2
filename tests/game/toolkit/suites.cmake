# SPDX-License-Identifier: GPL-3.0-or-later
quenchwick_add_test(tst_Timer SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_timer.cpp LIBRARIES toolkit_testing)
quenchwick_add_test(tst_MessageBox SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_messagebox.cpp LIBRARIES toolkit_testing)
quenchwick_add_test(tst_ToolkitWidgets SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_toolkitwidgets.cpp LIBRARIES toolkit_testing test_fixtures)
quenchwick_add_test(tst_RichTextBox SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_richtextbox.cpp LIBRARIES toolkit_testing test_fixtures)
quenchwick_add_test(tst_CommandButton SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_commandbutton.cpp LIBRARIES toolkit_testing test_fixtures)
quenchwick_add_test(tst_Window SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_window.cpp LIBRARIES toolkit_testing test_fixtures)
