#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# tst_leanbuild.sh <cmake> <source folder>
# A plain configuration, as a player's ./play makes it, needs none of the developers'
# packages: with Google Benchmark out of sight it configures, both programs are among its
# targets, and it compiles each target's files as one.
set -eu
cmake=$1 source=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

if ! "$cmake" -S "$source" -B "$scratch" -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >"$scratch/configure.log" 2>&1; then
    cat "$scratch/configure.log" >&2
    echo "FAIL: a plain configuration needs Google Benchmark" >&2
    exit 1
fi
"$cmake" --build "$scratch" --target help >"$scratch/targets" 2>&1
grep -q '^CMAKE_UNITY_BUILD:BOOL=ON$' "$scratch/CMakeCache.txt" ||
    { echo "FAIL: a plain configuration compiles the files one by one" >&2; exit 1; }
for program in Quenchwick QuenchwickEditor; do
    grep -qx "\.\.\. $program" "$scratch/targets" || { echo "FAIL: a plain configuration does not build $program" >&2; exit 1; }
done
