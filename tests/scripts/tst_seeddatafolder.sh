#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# tst_seeddatafolder.sh <seed-data-folder script>
# The player's data folder gets each shipped file it lacks, and a copy of a version shipped
# before gives way to the one shipped now; nothing of the player's own is replaced.
set -eu
seed=$1
. "$(dirname "$0")/../support/shellsuite.sh"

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

# Every file shipped now is listed among the shipped versions, so that the next version
# replaces a player's copy of it.
for file in "$(dirname "$seed")"/../data/*; do
    line="$(sha256sum <"$file" | cut -d ' ' -f 1)  $(basename "$file")"
    grep -qxF "$line" "$(dirname "$seed")/shipped-checksums" || fail "$(basename "$file") as shipped now is not among the shipped versions: (cd data && sha256sum $(basename "$file")) >>scripts/shipped-checksums"
done

# A seeding whose list of shipped versions holds the older help and level below.
mkdir "$scratch/upgrade"
cp "$seed" "$scratch/upgrade/seed-data-folder"
seed="$scratch/upgrade/seed-data-folder"
old_help='older help\n' old_level='older level\r\n'
printf "$old_help" >"$scratch/old-help"
printf "$old_level" >"$scratch/old-level"
{
    echo "# shipped before"
    printf '%s  help.hlp\n' "$(sha256sum <"$scratch/old-help" | cut -d ' ' -f 1)"
    printf '%s  level1.lev\n' "$(sha256sum <"$scratch/old-level" | cut -d ' ' -f 1)"
    printf '%s  level2.lev\n' "$(sha256sum <"$scratch/old-level" | cut -d ' ' -f 1)"
    # The version shipped now is listed too, as in the real list.
    printf '%s  level1.lev\n' "$(sha256sum <"$shipped/level1.lev" | cut -d ' ' -f 1)"
} >"$scratch/upgrade/shipped-checksums"

# A copy that is byte for byte a version shipped before is replaced by the version shipped
# now, by a rename: a second name of the old copy keeps the old bytes.
home="$scratch/upgrading"
data="$home/.local/share/quenchwick"
mkdir -p "$data"
printf "$old_help" >"$data/help.hlp"
printf "$old_level" >"$data/level1.lev"
ln "$data/help.hlp" "$scratch/second-name"
seed_for "$home" >/dev/null
cmp -s "$shipped/help.hlp" "$data/help.hlp" || fail "an unchanged copy of an older help.hlp was not replaced"
cmp -s "$shipped/level1.lev" "$data/level1.lev" || fail "an unchanged copy of an older level1.lev was not replaced"
[ "$(cat "$scratch/second-name")" = "older help" ] || fail "the older help.hlp was written over, not replaced by a rename"
[ -z "$(find "$data" -name '.seeding*')" ] || fail "the seeding left its work in the data folder"

# A copy the player changed stays, and so does a copy of the version shipped now.
home="$scratch/changed"
data="$home/.local/share/quenchwick"
mkdir -p "$data"
printf 'older help, with my notes\n' >"$data/help.hlp"
cp "$shipped/level1.lev" "$data/level1.lev"
ln "$data/level1.lev" "$scratch/current-name"
seed_for "$home" >/dev/null
[ "$(cat "$data/help.hlp")" = "older help, with my notes" ] || fail "a changed help.hlp was replaced"
[ "$data/level1.lev" -ef "$scratch/current-name" ] || fail "a copy of the level shipped now was written again"

# A link to a copy of an older version stays a link, and what it points to stays.
home="$scratch/linkedold"
data="$home/.local/share/quenchwick"
mkdir -p "$data"
printf "$old_level" >"$scratch/kept-level"
ln -s "$scratch/kept-level" "$data/level2.lev"
seed_for "$home" >/dev/null
[ -L "$data/level2.lev" ] || fail "a link to an older level2.lev was replaced"
[ "$(cat "$scratch/kept-level")" = "$(printf 'older level\r')" ] || fail "the older level2.lev a link points to was written over"

[ "$failures" -eq 0 ]
