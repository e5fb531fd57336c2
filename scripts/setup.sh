# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by ./play, ./run-tests and ./build-package: what a fresh Debian 12 machine needs,
# and the build. Elsewhere nothing is installed, and the build says what it cannot find.

# What the two programs need to be built and to run: all that ./play installs. They load
# one of them at run time: the narrow sans their layouts fit. Qt Linguist's tools compile
# the translations that the programs build in; the thumbnailer writes its pictures with libpng.
build_packages=(cmake g++ make qt6-base-dev qt6-l10n-tools qt6-tools-dev libgl-dev libpng-dev fonts-liberation2)
# Google Benchmark, for bench/.
bench_packages=(libbenchmark-dev)
# For `cpack -G DEB`, which ./build-package runs: dpkg-shlibdeps finds the package's
# dependencies, with file.
package_packages=(dpkg-dev file)
# For ./run-tests only, which builds and runs everything: the benchmarks; for the package
# checks, what makes the package and Debian's judges of a package, of its metainfo and of
# its desktop entries, and the desktop's shared MIME database and its reader, which tell a
# level file's type; clang with its fuzzer and sanitizer runtimes, and llvm's symbolizer,
# which puts file and line into the sanitizers' reports.
check_packages=("${bench_packages[@]}" "${package_packages[@]}")
check_packages+=(lintian appstream desktop-file-utils shared-mime-info libglib2.0-bin)
check_packages+=(clang-14 libclang-rt-14-dev llvm-14)
# The formatter that judges the C++ files' layout (scripts/check-format).
check_packages+=(clang-format-14)
# The developer options of the top CMakeLists.txt that ./run-tests turns on in build/, which
# compiles each file on its own, as a player's build does not.
developer_options=(-DQUENCHWICK_BENCHMARKS=ON -DQUENCHWICK_PACKAGE_CHECKS=ON -DCMAKE_UNITY_BUILD=OFF)

# Installs the Debian packages that are missing (through sudo when not root), on a machine
# with Debian's package tools; elsewhere leaves the machine as it is.
ensure_packages() {
    command -v dpkg-query >/dev/null 2>&1 && command -v apt-get >/dev/null 2>&1 || return 0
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

# Stops, naming them, when any of the commands given is not on the PATH.
require_commands() {
    local missing=() c
    for c in "$@"; do
        command -v "$c" >/dev/null 2>&1 || missing+=("$c")
    done
    ((${#missing[@]})) || return 0
    echo "Cannot build Quenchwick: ${missing[*]} not found. Install it, or put it on the PATH." >&2
    exit 1
}

# What every build runs: CMake, make, and a C++ compiler (CXX, or one CMake looks for).
require_build_tools() {
    require_commands cmake ctest make
    if [ -n "${CXX:-}" ]; then
        require_commands "$CXX"
    elif ! command -v c++ >/dev/null 2>&1 && ! command -v g++ >/dev/null 2>&1 \
        && ! command -v clang++ >/dev/null 2>&1; then
        echo "Cannot build Quenchwick: no C++ compiler found (c++, g++ or clang++). Install one, or name it in CXX." >&2
        exit 1
    fi
}

# Configures a build folder: once when no further CMake settings are given, else with them
# every time, so that a folder made before (by ./play, say) gets them too.
configure_build() {
    local build=$1
    shift
    [ -f "$build/CMakeCache.txt" ] && (($# == 0)) && return
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
}

# The processors to build on; nproc is GNU's alone.
cores=$(nproc 2>/dev/null || getconf _NPROCESSORS_ONLN 2>/dev/null || echo 2)

# Configures the build folder once, then builds what is out of date.
build_targets() {
    local build=$1
    shift
    configure_build "$build"
    cmake --build "$build" --parallel "$cores" "$@"
}

# build_for_player <what> <cmake --build arguments...>
# Builds into build/ what ./play needs. On a terminal one line, rewritten as the build goes,
# says what is being built and how far the build has come; elsewhere the build is silent.
# The build's own messages, its errors and warnings, show either way.
build_for_player() {
    local what=$1
    shift
    if [ -t 2 ]; then
        build_targets build "$@" 2>&1 | show_progress "$what" >&2
    else
        build_targets build "$@" >/dev/null
    fi
}

# show_progress <what>
# Reads a build's output. Each step of CMake's configure ("-- ...") and of its build
# ("[ 45%] ...") is drawn over the one before, as "Building <what>: 45% ..."; any other
# line, such as a compiler's message, is passed on, on a line of its own. The drawn line is
# cleared at the end.
show_progress() {
    local what=$1 line step percent=0 drawn= width
    width=${COLUMNS:-}
    [ -n "$width" ] || width=$(tput cols 2>/dev/null) || width=80
    while IFS= read -r line; do
        step=
        if [[ $line =~ ^--\ (.*)$ ]]; then
            step="configuring: ${BASH_REMATCH[1]}"
        elif [[ $line =~ ^\[\ *([0-9]+)%\]\ (.*)$ ]]; then
            percent=${BASH_REMATCH[1]}
            step=${BASH_REMATCH[2]}
            # "Building CXX object game/CMakeFiles/game.dir/frmquenchwick.cpp.o" says game/frmquenchwick.cpp.
            [[ $step =~ ^Building\ CXX\ object\ (.*)CMakeFiles/[^/]*\.dir/(.*)\.o$ ]] &&
                step="compiling ${BASH_REMATCH[1]}${BASH_REMATCH[2]}"
        elif [[ $line =~ ^Consolidate\ compiler\ generated\ dependencies ]]; then
            continue
        fi
        if [ -n "$step" ]; then
            line="Building $what: $percent% $step"
            printf '\r\033[K%s' "${line:0:width-1}"
            drawn=1
        else
            [ -z "$drawn" ] || printf '\r\033[K'
            drawn=
            printf '%s\n' "$line"
        fi
    done
    [ -z "$drawn" ] || printf '\r\033[K'
}
