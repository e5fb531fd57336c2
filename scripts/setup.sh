# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by ./play and ./run-tests: what a fresh Debian 12 machine needs, and the build.

# What the programs load at run time: the SVG plugin that draws their icon, and the
# narrow sans their layouts fit.
program_packages=(libqt6svg6 fonts-liberation2)
build_packages=(cmake g++ make qt6-base-dev libgl-dev libbenchmark-dev "${program_packages[@]}")
# For `cpack -G DEB` (dpkg-shlibdeps finds the package's dependencies, with file) and
# for checking its desktop entries and metainfo.
build_packages+=(dpkg-dev file desktop-file-utils appstream)
# For ./run-tests' checked builds only: clang with its fuzzer and sanitizer runtimes, and
# llvm's symbolizer, which puts file and line into the sanitizers' reports.
check_packages=(clang-14 libclang-rt-14-dev llvm-14)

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

# Configures a build folder once, with any further CMake settings given.
configure_build() {
    local build=$1
    shift
    [ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
}

# Configures the build folder once, then builds what is out of date.
build_targets() {
    local build=$1
    shift
    configure_build "$build"
    cmake --build "$build" --parallel "$(nproc)" "$@"
}
