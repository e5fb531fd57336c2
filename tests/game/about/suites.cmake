# SPDX-License-Identifier: GPL-3.0-or-later
quenchwick_add_test(tst_AboutBox SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_aboutbox.cpp LIBRARIES about toolkit_testing test_fixtures)
