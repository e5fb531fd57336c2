# SPDX-License-Identifier: GPL-3.0-or-later
quenchwick_add_test(tst_LevelCheck SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_levelcheck.cpp LIBRARIES test_fixtures)
target_compile_definitions(tst_LevelCheck PRIVATE
    QUENCHWICK_CHECK="$<TARGET_FILE:QuenchwickCheck>"
    QUENCHWICK_VERSION="${PROJECT_VERSION}"
    QUENCHWICK_DATA_DIR="${PROJECT_SOURCE_DIR}/data")
add_dependencies(tst_LevelCheck QuenchwickCheck)
