# SPDX-License-Identifier: GPL-3.0-or-later
quenchwick_add_test(tst_BoardWords SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_boardwords.cpp LIBRARIES board)
quenchwick_add_test(tst_LevelFileName SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_levelfilename.cpp LIBRARIES board)
