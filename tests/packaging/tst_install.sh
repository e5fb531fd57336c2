#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# tst_install.sh <cmake> <build folder> <source folder> <version>
# `cmake --install` with the build's own prefix lays the files out in the GNU layout, and
# nothing of the Debian package's layout comes with them.
set -eu
cmake=$1 build=$2 source=$3 version=$4
. "$(dirname "$0")/../support/shellsuite.sh"
. "$(dirname "$0")/../support/searchpaths.sh"
. "$(dirname "$0")/../support/installedtree.sh"

install_into_scratch "$cmake" "$build"
check_installed_tree "$root" "$prefix" bin libexec/quenchwick share/quenchwick "$source" "$version"
for debian in games lib/games share/games share/lintian; do
    [ ! -e "$root$prefix/$debian" ] || fail "the hand-made install has the package's $debian"
done

# Installed by hand under a prefix given only then, with no staging tree: the thumbnailer's
# entry and the manual page name the folders where they lie, and the desktop's caches know
# the level files' type and the programs that open them.
elsewhere="$scratch/elsewhere"
"$cmake" --install "$build" --prefix "$elsewhere" >"$scratch/elsewhere.log" 2>&1 || { cat "$scratch/elsewhere.log" >&2; exit 1; }
grep -qx "Exec=$elsewhere/libexec/quenchwick/QuenchwickThumbnailer %i %o %s" "$elsewhere/share/thumbnailers/quenchwick.thumbnailer" ||
    fail "the thumbnailer's entry does not name $elsewhere/libexec/quenchwick/QuenchwickThumbnailer"
gzip -dc "$elsewhere/share/man/man6/quenchwick.6.gz" | grep -qF "$elsewhere/share/quenchwick" ||
    fail "the manual page does not name $elsewhere/share/quenchwick"
[ -f "$elsewhere/share/mime/application/x-quenchwick-level.xml" ] || fail "the MIME database was not brought up to date"
grep -q 'application/x-quenchwick-level=.*org.quenchwick.quenchwick.desktop' "$elsewhere/share/applications/mimeinfo.cache" ||
    fail "the desktop entries' cache was not brought up to date"

[ "$failures" -eq 0 ]
