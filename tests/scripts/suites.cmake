# SPDX-License-Identifier: GPL-3.0-or-later
# Scripts, not Qt Test suites: seeding the player's data folder, what the build scripts
# share, and a player's configuration.
add_test(NAME tst_SeedDataFolder
    COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/tst_seeddatafolder.sh ${PROJECT_SOURCE_DIR}/scripts/seed-data-folder)
add_test(NAME tst_BuildScripts COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/tst_buildscripts.sh ${PROJECT_SOURCE_DIR})
add_test(NAME tst_LeanBuild COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/tst_leanbuild.sh ${CMAKE_COMMAND} ${PROJECT_SOURCE_DIR})
