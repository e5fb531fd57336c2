# SPDX-License-Identifier: GPL-3.0-or-later
quenchwick_add_test(tst_ShippedLevels SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_shippedlevels.cpp LIBRARIES game_fixtures engine solver levelmaking toolkit_testing test_fixtures)
target_compile_definitions(tst_ShippedLevels PRIVATE
    QUENCHWICK_DATA_DIR="${PROJECT_SOURCE_DIR}/data"
    QUENCHWICK_SOLUTIONS="${PROJECT_SOURCE_DIR}/tools/levelmaker/solutions.txt"
    QUENCHWICK_LEVELMAKER="$<TARGET_FILE:levelmaker>")
add_dependencies(tst_ShippedLevels levelmaker)
