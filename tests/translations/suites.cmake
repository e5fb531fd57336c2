# SPDX-License-Identifier: GPL-3.0-or-later
# The windows in each language a catalogue is built in for, and in English, as a player's
# desktop chooses it; the catalogues themselves hold every text of the sources, finished.
quenchwick_add_test(tst_Translations SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_translations.cpp
    LIBRARIES game_fixtures editor_fixtures engine game_help translations toolkit_testing test_fixtures)
target_compile_definitions(tst_Translations PRIVATE QUENCHWICK_DATA_DIR="${PROJECT_SOURCE_DIR}/data")
# tst_Translations_<run> with the settings given, expecting the language named ("" for English).
function(quenchwick_translations_run run expected)
    add_test(NAME tst_Translations_${run} COMMAND tst_Translations)
    # Each run names every variable that chooses, so that the caller's own settings count for nothing.
    set(settings LANGUAGE= LC_ALL= LC_MESSAGES= LANG= ${ARGN})
    set_tests_properties(tst_Translations_${run} PROPERTIES TIMEOUT 120
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${settings};QUENCHWICK_EXPECTED_LANGUAGE=${expected}")
endfunction()
set_tests_properties(tst_Translations PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANGUAGE=;LC_MESSAGES=;LANG=;LC_ALL=C.UTF-8;QUENCHWICK_EXPECTED_LANGUAGE=")
set(languages ${QUENCHWICK_CATALOGUES})
list(TRANSFORM languages REPLACE ".*/quenchwick_(.*)\\.qm$" "\\1")
list(REMOVE_ITEM languages en)
foreach(language IN LISTS languages)
    string(TOUPPER ${language} country)
    quenchwick_translations_run(${language} ${language} LANGUAGE=${language} LC_ALL=${language}_${country}.UTF-8)
endforeach()
# gettext's rule: LANGUAGE counts only where the messages' locale, the first of LC_ALL,
# LC_MESSAGES and LANG that is set, is not C or POSIX, whatever its character set; an
# unset locale is C.
quenchwick_translations_run(C_with_LANGUAGE "" LANGUAGE=de LC_ALL=C)
quenchwick_translations_run(C_UTF8_with_LANGUAGE "" LANGUAGE=de LC_ALL=C.UTF-8)
quenchwick_translations_run(POSIX_messages_with_LANGUAGE "" LANGUAGE=fr LC_MESSAGES=POSIX LANG=de_DE.UTF-8)
quenchwick_translations_run(no_locale_with_LANGUAGE "" LANGUAGE=de)
quenchwick_translations_run(LANGUAGE_over_LANG de LANGUAGE=de LANG=fr_FR.UTF-8)
quenchwick_translations_run(LANG_alone fr LANG=fr_FR.UTF-8)
if(NOT QUENCHWICK_SANITIZE)
    add_test(NAME tst_Catalogues
        COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/tst_catalogues.sh $<TARGET_FILE:Qt6::lupdate> $<TARGET_FILE:localise>
            ${PROJECT_SOURCE_DIR}/translations ${QUENCHWICK_TRANSLATED_FOLDERS})
endif()
