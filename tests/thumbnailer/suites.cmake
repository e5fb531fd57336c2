# SPDX-License-Identifier: GPL-3.0-or-later
quenchwick_add_test(tst_Thumbnailer SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_thumbnailer.cpp LIBRARIES test_fixtures Qt6::Gui)
target_compile_definitions(tst_Thumbnailer PRIVATE QUENCHWICK_THUMBNAILER="$<TARGET_FILE:QuenchwickThumbnailer>")
add_dependencies(tst_Thumbnailer QuenchwickThumbnailer)
