# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by ./play and ./run-tests: what a fresh Debian 12 machine needs, and the build.

# What the two programs need to be built and to run: all that ./play installs. They load
# one of them at run time: the narrow sans their layouts fit.
build_packages=(cmake g++ make qt6-base-dev libgl-dev fonts-liberation2)
# Google Benchmark, for bench/.
bench_packages=(libbenchmark-dev)
# For ./run-tests only, which builds and runs everything: the benchmarks; for the package
# checks, `cpack -G DEB` (dpkg-shlibdeps finds the package's dependencies, with file) and
# Debian's judges of a package, of its metainfo and of its desktop entries; clang with its
# fuzzer and sanitizer runtimes, and llvm's symbolizer, which puts file and line into the
# sanitizers' reports.
check_packages=("${bench_packages[@]}")
check_packages+=(dpkg-dev file lintian appstream desktop-file-utils)
check_packages+=(clang-14 libclang-rt-14-dev llvm-14)
# The developer options of the top CMakeLists.txt that ./run-tests turns on in build/.
developer_options=(-DQUENCHWICK_BENCHMARKS=ON -DQUENCHWICK_PACKAGE_CHECKS=ON)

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

# Configures a build folder: once when no further CMake settings are given, else with them
# every time, so that a folder made before (by ./play, say) gets them too.
configure_build() {
    local build=$1
    shift
    [ -f "$build/CMakeCache.txt" ] && (($# == 0)) && return
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
}

# Configures the build folder once, then builds what is out of date.
build_targets() {
    local build=$1
    shift
    configure_build "$build"
    cmake --build "$build" --parallel "$(nproc)" "$@"
}
