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

[ "$failures" -eq 0 ]
