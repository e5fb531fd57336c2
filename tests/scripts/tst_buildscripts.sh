#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tst_buildscripts.sh <source folder>
# What ./play, ./run-tests and ./build-package share: packages are installed only where
# Debian's package tools are, a missing tool is named, and a build's progress is one line.
set -eu
setup="$1/scripts/setup.sh"
. "$(dirname "$0")/../support/shellsuite.sh"

# Runs a command in a bash that has sourced the setup, with only the folder $1 on the PATH.
with_path() {
    local path=$1
    shift
    PATH="$path" /bin/bash -c 'source "$0"; "$@"' "$setup" "$@"
}

# No dpkg-query and no apt-get: nothing is installed, and the scripts go on to the build.
mkdir "$scratch/bare"
if ! out=$(with_path "$scratch/bare" ensure_packages cmake qt6-base-dev 2>&1); then
    fail "without Debian's package tools, ensure_packages failed: $out"
fi
[ -z "$out" ] || fail "without Debian's package tools, ensure_packages said: $out"

# With them, the missing packages alone are installed.
mkdir "$scratch/debian"
cat >"$scratch/debian/dpkg-query" <<'TOOL'
#!/bin/sh
case "$3" in cmake) printf 'install ok installed' ;; *) printf 'unknown ok not-installed' ;; esac
TOOL
cat >"$scratch/debian/apt-get" <<'TOOL'
#!/bin/sh
echo "$*" >>"${0%/*}/apt-get.log"
TOOL
printf '#!/bin/sh\necho 0\n' >"$scratch/debian/id"
printf '#!/bin/sh\n/bin/grep "$@"\n' >"$scratch/debian/grep"
chmod +x "$scratch/debian"/*
with_path "$scratch/debian" ensure_packages cmake qt6-base-dev >/dev/null 2>&1 || fail "ensure_packages failed with Debian's package tools"
grep -q 'install -y -q --no-install-recommends qt6-base-dev$' "$scratch/debian/apt-get.log" 2>/dev/null ||
    fail "the missing package was not installed: $(cat "$scratch/debian/apt-get.log" 2>/dev/null)"

# A tool that is not there is named, and the build stops.
if out=$(with_path "$scratch/bare" require_build_tools 2>&1); then
    fail "require_build_tools passed without cmake"
fi
case "$out" in
    *"cmake ctest make not found"*) ;;
    *) fail "a missing cmake was reported as: $out" ;;
esac
if out=$(with_path "$scratch/bare" require_commands clang++-14 2>&1); then
    fail "require_commands passed without clang++-14"
fi
case "$out" in
    *clang++-14*) ;;
    *) fail "a missing clang++-14 was reported as: $out" ;;
esac

# The progress line: each step drawn over the last, with what is built and how far; every
# other line, such as a compiler's error, on a line of its own.
printf '%s\n' "-- Configuring done" \
    "Consolidate compiler generated dependencies of target game" \
    "[ 45%] Building CXX object game/CMakeFiles/game.dir/frmquenchwick.cpp.o" \
    "game/frmquenchwick.cpp:3:1: error: expected ';'" \
    "[100%] Linking CXX executable Quenchwick" |
    COLUMNS=200 /bin/bash -c 'source "$0"; show_progress Quenchwick' "$setup" >"$scratch/progress"
expected=$(printf '\r\033[K%s' "Building Quenchwick: 0% configuring: Configuring done" \
    "Building Quenchwick: 45% compiling game/frmquenchwick.cpp")
expected=$(printf '%s\r\033[K%s\n\r\033[K%s\r\033[K' "$expected" "game/frmquenchwick.cpp:3:1: error: expected ';'" \
    "Building Quenchwick: 100% Linking CXX executable Quenchwick")
[ "$(cat "$scratch/progress")" = "$expected" ] || fail "the progress line was: $(od -c "$scratch/progress")"

[ "$failures" -eq 0 ]
