# SPDX-License-Identifier: GPL-3.0-or-later
quenchwick_add_test(tst_Help SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_help.cpp LIBRARIES game_help toolkit_testing test_fixtures)
