# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the shell suites: a scratch folder, removed on exit, and fail(), which reports a
# failed check and counts it, so that a suite runs all its checks and ends with
# [ "$failures" -eq 0 ].
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
