# SPDX-License-Identifier: GPL-3.0-or-later
quenchwick_add_test(tst_LevelRecord SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_levelrecord.cpp LIBRARIES files test_fixtures)
quenchwick_add_test(tst_SavedGameFile SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_savedgamefile.cpp LIBRARIES files test_fixtures)
quenchwick_add_test(tst_LevelFile SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_levelfile.cpp LIBRARIES files test_fixtures)
quenchwick_add_test(tst_PlainName SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_plainname.cpp LIBRARIES files)
