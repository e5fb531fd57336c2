# SPDX-License-Identifier: GPL-3.0-or-later
quenchwick_add_test(tst_Solver SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_solver.cpp LIBRARIES solver engine)
quenchwick_add_test(tst_Verdict SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_verdict.cpp LIBRARIES solver translations)
quenchwick_add_test(tst_BoardMaker SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_boardmaker.cpp LIBRARIES solver)
