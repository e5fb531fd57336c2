# SPDX-License-Identifier: GPL-3.0-or-later
quenchwick_add_test(tst_MakeBoard SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_makeboard.cpp
    LIBRARIES game_fixtures editor_fixtures colours solver results toolkit_testing test_fixtures)
target_compile_definitions(tst_MakeBoard PRIVATE QUENCHWICK_DATA_DIR="${PROJECT_SOURCE_DIR}/data")
