# SPDX-License-Identifier: GPL-3.0-or-later
quenchwick_add_test(tst_Engine SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_engine.cpp LIBRARIES engine translations test_fixtures)
