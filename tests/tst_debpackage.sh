#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# tst_debpackage.sh <cpack> <build folder> <source folder>
# The Debian package of the build, unpacked into a scratch root, holds both programs,
# the launcher, the shipped files, the desktop entries, icons and metainfo; it names
# the Debian packages it needs; and its launcher starts each program in the player's
# seeded data folder, as the desktop entries' commands.
set -eu
cpack=$1 build=$2 source=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

if ! "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/package" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log" >&2
    exit 1
fi
set -- "$scratch"/package/*.deb
[ $# -eq 1 ] && [ -f "$1" ] || { echo "FAIL: cpack made no single .deb: $*" >&2; exit 1; }
deb=$1
root="$scratch/root"
dpkg-deb -x "$deb" "$root"

programs="$root/usr/libexec/quenchwick"
for file in usr/bin/quenchwick usr/libexec/quenchwick/Quenchwick usr/libexec/quenchwick/QuenchwickEditor \
    usr/libexec/quenchwick/QuenchwickCheck usr/libexec/quenchwick/seed-data-folder; do
    [ -f "$root/$file" ] && [ -x "$root/$file" ] || fail "$file is missing or cannot be run"
done
for shipped in "$source"/data/*; do
    name=$(basename "$shipped")
    cmp -s "$shipped" "$root/usr/share/quenchwick/$name" || fail "usr/share/quenchwick/$name is not the shipped $name"
done

for id in org.quenchwick.Quenchwick org.quenchwick.QuenchwickEditor; do
    desktop="$root/usr/share/applications/$id.desktop"
    desktop-file-validate "$desktop" || fail "$id.desktop does not validate"
    grep -qx "Icon=$id" "$desktop" || fail "$id.desktop does not name its icon"
    [ -s "$root/usr/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "the icon $id.svg is missing"
    appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >"$scratch/appstream.log" 2>&1 ||
        { cat "$scratch/appstream.log" >&2; fail "$id.metainfo.xml does not validate"; }
done
grep -q '^Categories=Game;LogicGame;$' "$root/usr/share/applications/org.quenchwick.Quenchwick.desktop" ||
    fail "the game's desktop entry is not in Game;LogicGame;"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libc6 qt6-qpa-plugins; do
    case ", $depends," in
        *", $needed "* | *", $needed,"*) ;;
        *) fail "Depends lacks $needed: $depends" ;;
    esac
done

# "quenchwick check" reads the files where it is called, and seeds no data folder.
pack="$scratch/pack"
mkdir "$pack"
cp "$source/data/level1.lev" "$pack/"
checked=$(cd "$pack" && env -u XDG_DATA_HOME HOME="$scratch/checker-home" "$root/usr/bin/quenchwick" check level1.lev) ||
    fail "quenchwick check failed on a level that can be won"
[ "$checked" = "level1.lev: Can be won in 2 presses" ] || fail "quenchwick check printed: $checked"
[ ! -e "$scratch/checker-home" ] || fail "quenchwick check seeded a data folder"

# The programs themselves need a display; stand-ins report where they were started.
for program in Quenchwick QuenchwickEditor; do
    printf '#!/bin/sh\necho %s "$(pwd)"\n' "$program" >"$programs/$program"
done
home="$scratch/home"
for entry in org.quenchwick.Quenchwick:Quenchwick org.quenchwick.QuenchwickEditor:QuenchwickEditor; do
    id=${entry%%:*} program=${entry#*:}
    command=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$id.desktop")
    # The entry names the launcher, which is looked up in the package's own bin.
    started=$(env -u XDG_DATA_HOME HOME="$home" PATH="$root/usr/bin:$PATH" sh -c "$command")
    [ "$started" = "$program $home/.local/share/quenchwick" ] || fail "$id.desktop's \"$command\" started: $started"
done
cmp -s "$source/data/level1.lev" "$home/.local/share/quenchwick/level1.lev" || fail "the launcher did not seed level1.lev"

[ "$failures" -eq 0 ]
