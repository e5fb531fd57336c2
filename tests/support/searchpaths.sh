# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the shell suites after shellsuite.sh, whose fail() it uses.

# search_paths <program>
# The program's own library search paths (RPATH and RUNPATH), an entry a line: an empty
# entry, which stands for the current folder, is an empty line. Nothing when it has none.
search_paths() {
    readelf --dynamic "$1" | sed -n 's/.*(\(RPATH\|RUNPATH\)).*\[\(.*\)\]$/\2/p' | tr ':' '\n'
}

# check_no_search_path <program>...
# Each program takes its libraries from the system's folders alone.
check_no_search_path() {
    for program in "$@"; do
        ! readelf --dynamic "$program" | grep -q '(R\(UN\)\{0,1\}PATH)' ||
            fail "$program has a library search path of its own: $(search_paths "$program" | tr '\n' ':')"
    done
}
