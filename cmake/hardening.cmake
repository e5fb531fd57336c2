# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's hardening, as dpkg-buildflags gives it with hardening=+all, for every build, so
# that a program installed by hand is as hard as the packaged one: a stack protector,
# format strings that cannot be fed data, fortified library calls, and relocations made
# read-only once they are done at start-up. (Debian's compiler makes position-independent
# executables by itself.) Every target links quenchwick_build_settings, which links this.
add_library(quenchwick_hardening INTERFACE)
target_compile_options(quenchwick_hardening INTERFACE -fstack-protector-strong -Wformat -Werror=format-security)
target_link_options(quenchwick_hardening INTERFACE LINKER:-z,relro LINKER:-z,now)
# The fortified calls need the optimiser, and under the sanitizers they would stand between
# the sanitizers and the calls they watch.
if(NOT QUENCHWICK_SANITIZE AND NOT QUENCHWICK_FUZZ)
    target_compile_definitions(quenchwick_hardening INTERFACE
        $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
endif()
