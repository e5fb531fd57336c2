# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by ./play and ./run-tests: what a fresh Debian 12 machine needs, and the build.

build_packages=(cmake g++ make qt6-base-dev libgl-dev libbenchmark-dev)

# Installs the Debian packages that are missing (through sudo when not root).
ensure_packages() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Configures the build folder once, then builds what is out of date.
build_targets() {
    local build=$1
    shift
    [ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build "$build" --parallel "$(nproc)" "$@"
}
