#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# tst_leveltype.sh <cmake> <build folder> <source folder>
# The installed MIME type, as the desktop's shared MIME database and its applications' cache
# make of it on a scratch data folder: a level file is of the type, with its icon, and plain
# text still, and the game is its default application, with the editor and any text editor
# on offer; a saved game and a plain text are not of it.
set -eu
cmake=$1 build=$2 source=$3
. "$(dirname "$0")/../support/shellsuite.sh"
. "$(dirname "$0")/../support/installedtree.sh"

install_into_scratch "$cmake" "$build"
tree="$root$prefix"

# The installed type and entries alone, beside the system's own types, which give text/plain,
# and a text editor's entry, which offers itself for plain text.
data="$scratch/data"
mkdir -p "$data/mime" "$data/applications"
cp -R "$tree/share/mime/packages" "$data/mime/"
cp "$tree"/share/applications/*.desktop "$data/applications/"
printf '[Desktop Entry]\nType=Application\nName=Text Editor\nExec=sh %%f\nMimeType=text/plain;\n' \
    >"$data/applications/scratch-texteditor.desktop"
update-mime-database "$data/mime" || fail "update-mime-database refused the type"
update-desktop-database "$data/applications" || fail "update-desktop-database refused the entries"
# The applications offered run through the launcher, found on the PATH; no user's choice counts.
desktop() {
    env XDG_DATA_HOME="$scratch/no-data" XDG_DATA_DIRS="$data:/usr/share" XDG_CONFIG_HOME="$scratch/no-config" \
        XDG_CONFIG_DIRS="$scratch/no-config" GIO_USE_VFS=local PATH="$tree/bin:$PATH" "$@"
}

leveltype=application/x-quenchwick-level
cp "$source/data/level1.lev" "$scratch/gift.lev"
cp "$source/fuzz/corpus/savedgame/game.sav" "$scratch/game.sav"
printf 'milk\r\neggs\r\n' >"$scratch/notes.txt"
for file in gift.lev:$leveltype game.sav: notes.txt:text/plain; do
    name=${file%%:*} expected=${file#*:}
    found=$(desktop gio info -a standard::content-type "$scratch/$name" | sed -n 's/^ *standard::content-type: //p')
    if [ -n "$expected" ]; then
        [ "$found" = "$expected" ] || fail "$name is of the type $found, not $expected"
    else
        [ -n "$found" ] && [ "$found" != "$leveltype" ] || fail "$name is of the type \"$found\""
    fi
done
grep -qx "$leveltype text/plain" "$data/mime/subclasses" || fail "$leveltype is no sub-class of text/plain"
grep -qF '<comment>Quenchwick level</comment>' "$data/mime/application/x-quenchwick-level.xml" ||
    fail "$leveltype has no comment"
desktop gio info -a standard::icon "$scratch/gift.lev" | grep -q 'standard::icon: application-x-quenchwick-level,' ||
    fail "a level file does not show the type's icon"

offered=$(desktop gio mime "$leveltype")
printf '%s\n' "$offered" | head -n 1 | grep -qF ": org.quenchwick.quenchwick.desktop" ||
    fail "the game is not the default application for $leveltype: $offered"
for id in org.quenchwick.quenchwick_editor scratch-texteditor; do
    printf '%s\n' "$offered" | grep -q "^[[:space:]]*$id.desktop$" || fail "$id is not offered for $leveltype: $offered"
done

[ "$failures" -eq 0 ]
