# SPDX-License-Identifier: GPL-3.0-or-later
# The windows in each language a catalogue is built in for, and in English, as a player's
# desktop chooses it; the catalogues themselves hold every text of the sources, finished.
quenchwick_add_test(tst_Translations SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_translations.cpp
    LIBRARIES game_fixtures editor_fixtures engine game_help translations toolkit_testing test_fixtures)
target_compile_definitions(tst_Translations PRIVATE QUENCHWICK_DATA_DIR="${PROJECT_SOURCE_DIR}/data")
set_tests_properties(tst_Translations PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANGUAGE=;LC_ALL=C.UTF-8;QUENCHWICK_EXPECTED_LANGUAGE=")
set(languages ${QUENCHWICK_CATALOGUES})
list(TRANSFORM languages REPLACE ".*/quenchwick_(.*)\\.qm$" "\\1")
list(REMOVE_ITEM languages en)
foreach(language IN LISTS languages)
    add_test(NAME tst_Translations_${language} COMMAND tst_Translations)
    set_tests_properties(tst_Translations_${language} PROPERTIES TIMEOUT 120
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANGUAGE=${language};LC_ALL=C.UTF-8;QUENCHWICK_EXPECTED_LANGUAGE=${language}")
endforeach()
if(NOT QUENCHWICK_SANITIZE)
    add_test(NAME tst_Catalogues
        COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/tst_catalogues.sh $<TARGET_FILE:Qt6::lupdate> $<TARGET_FILE:localise>
            ${PROJECT_SOURCE_DIR}/translations ${QUENCHWICK_TRANSLATED_FOLDERS})
endif()
