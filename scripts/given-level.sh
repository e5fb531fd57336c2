# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by ./play and the launcher quenchwick, which both take "[--] [FILE.lev]" after the
# program's word and start the program in the data folder.
# given_level <caller's folder> <usage> [ARGUMENT...]
# Sets `level` to the level file given, made absolute from the caller's folder before the
# change of folder, so that it is never taken for an option either; to nothing when none
# is given. After "--", a file whose name begins with "-" too. Any other command line says
# the usage and ends with status 2.
given_level() {
    caller=$1 usage=$2 options=true
    shift 2
    [ "${1-}" != -- ] || { shift; options=false; }
    case $options:$#:${1-} in
        *:0:) level= ;;
        true:1:-*) echo "$usage" >&2; exit 2 ;;
        *:1:/*) level=$1 ;;
        *:1:?*) level=$caller/$1 ;;
        *) echo "$usage" >&2; exit 2 ;;
    esac
}
