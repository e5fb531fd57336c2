# SPDX-License-Identifier: GPL-3.0-or-later
quenchwick_add_test(tst_ColourCodes SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_colourcodes.cpp LIBRARIES colours)
