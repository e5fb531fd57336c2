#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# tst_seeddatafolder.sh <seed-data-folder script>
# The player's data folder gets each shipped file it lacks, and nothing a player has there is replaced.
set -eu
seed=$1
. "$(dirname "$0")/support/shellsuite.sh"

shipped="$scratch/shipped"
mkdir "$shipped"
printf 'shipped one\r\n' >"$shipped/level1.lev"
printf 'shipped two\r\n' >"$shipped/level2.lev"
printf 'shipped help\n' >"$shipped/help.hlp"

# Runs the seeding for a player whose home is $1; prints what the script printed.
seed_for() {
    env -u XDG_DATA_HOME HOME="$1" ${2:+XDG_DATA_HOME="$2"} "$seed" "$shipped"
}

# A new player's folder under ~/.local/share is made and gets every shipped file as it is.
home="$scratch/new"
folder=$(seed_for "$home")
[ "$folder" = "$home/.local/share/quenchwick" ] || fail "new player: printed \"$folder\""
for file in level1.lev level2.lev help.hlp; do
    cmp -s "$shipped/$file" "$home/.local/share/quenchwick/$file" || fail "new player: $file not copied"
done

# XDG_DATA_HOME, when absolute, names the folder the data folder goes in.
home="$scratch/xdg"
folder=$(seed_for "$home" "$scratch/xdg-data")
[ "$folder" = "$scratch/xdg-data/quenchwick" ] || fail "XDG_DATA_HOME: printed \"$folder\""
[ -f "$scratch/xdg-data/quenchwick/level1.lev" ] || fail "XDG_DATA_HOME: level1.lev not copied there"

# A relative XDG_DATA_HOME is not used.
home="$scratch/relative"
folder=$(cd "$scratch" && seed_for "$home" "relative-data")
[ "$folder" = "$home/.local/share/quenchwick" ] || fail "relative XDG_DATA_HOME: printed \"$folder\""
[ ! -e "$scratch/relative-data" ] || fail "relative XDG_DATA_HOME: a folder was made from it"

# A player's own files of a shipped name stay as they are: an edited file, a folder,
# a link and a link that points nowhere; a shipped file the player lacks is still added.
home="$scratch/player"
data="$home/.local/share/quenchwick"
mkdir -p "$data/help.hlp"
printf 'my own level\r\n' >"$data/level1.lev"
printf 'elsewhere\n' >"$scratch/elsewhere"
ln -s "$scratch/elsewhere" "$data/level2.lev"
seed_for "$home" >/dev/null
[ "$(cat "$data/level1.lev")" = "$(printf 'my own level\r')" ] || fail "player's level1.lev was replaced"
[ -d "$data/help.hlp" ] || fail "player's folder help.hlp was replaced"
[ -L "$data/level2.lev" ] && [ "$(cat "$scratch/elsewhere")" = elsewhere ] || fail "player's link level2.lev or its target was replaced"

rm "$data/level2.lev"
ln -s "$scratch/nowhere" "$data/level2.lev"
printf 'shipped three\r\n' >"$shipped/level3.lev"
seed_for "$home" >/dev/null
[ -L "$data/level2.lev" ] || fail "player's dangling link level2.lev was replaced"
[ ! -e "$scratch/nowhere" ] || fail "the dangling link's target was created"
cmp -s "$shipped/level3.lev" "$data/level3.lev" || fail "a newly shipped level3.lev was not added"

# The player's data folder may itself be a link, to a folder kept elsewhere.
home="$scratch/linked"
mkdir -p "$home/.local/share" "$scratch/kept"
ln -s "$scratch/kept" "$home/.local/share/quenchwick"
seed_for "$home" >/dev/null
[ -f "$scratch/kept/level1.lev" ] || fail "linked data folder: level1.lev not copied into it"

[ "$failures" -eq 0 ]
