#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# tst_searchpaths.sh <build folder>
# No program of the build tree looks for a library in the folder it is started in, or in any
# folder named relative to it: the game and the checker run in folders the player fills.
set -eu
build=$1
. "$(dirname "$0")/../support/shellsuite.sh"
. "$(dirname "$0")/../support/searchpaths.sh"

for program in game/Quenchwick editor/QuenchwickEditor checker/QuenchwickCheck thumbnailer/QuenchwickThumbnailer; do
    [ -x "$build/$program" ] || fail "$program is not built"
done
find "$build" -path '*/CMakeFiles' -prune -o -type f -perm -u+x -print >"$scratch/programs"
while IFS= read -r program; do
    [ "$(head -c 4 "$program" | od -An -c | tr -d ' ')" = 177ELF ] || continue
    relative=$(search_paths "$program" | grep -v '^/' | sed 's/.*/"&"/' | tr '\n' ' ') || true
    [ -z "$relative" ] || fail "${program#"$build"/} looks for libraries relative to the current folder: $relative"
done <"$scratch/programs"

[ "$failures" -eq 0 ]
