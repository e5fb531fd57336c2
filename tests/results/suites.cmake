# SPDX-License-Identifier: GPL-3.0-or-later
quenchwick_add_test(tst_BestResults SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_bestresults.cpp LIBRARIES results test_fixtures)
target_compile_definitions(tst_BestResults PRIVATE QUENCHWICK_RESULTS_WRITER="$<TARGET_FILE:resultswriter>")
add_dependencies(tst_BestResults resultswriter)
