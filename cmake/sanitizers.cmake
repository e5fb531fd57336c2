# SPDX-License-Identifier: GPL-3.0-or-later
# The checked builds that ./run-tests makes besides the plain one: every target under
# AddressSanitizer and UndefinedBehaviorSanitizer, or, with clang, instrumented for the
# fuzzers under fuzz/. Off by default. Every target of the project links
# quenchwick_build_settings, which links this, so the flags stay per target.
option(QUENCHWICK_SANITIZE "Build every target with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(QUENCHWICK_FUZZ "Build the libFuzzer targets under fuzz/, instrumenting every target (clang only)" OFF)

add_library(quenchwick_instrumentation INTERFACE)
set(QUENCHWICK_TEST_ENVIRONMENT)

if(QUENCHWICK_FUZZ AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "QUENCHWICK_FUZZ needs clang, for instance -DCMAKE_CXX_COMPILER=clang++-14")
endif()

if(QUENCHWICK_SANITIZE OR QUENCHWICK_FUZZ)
    set(checks address,undefined)
    if(QUENCHWICK_FUZZ)
        # The libraries carry the coverage that guides the fuzzer; only the fuzz targets
        # link the fuzzer's own main.
        set(checks fuzzer-no-link,${checks})
    endif()
    # Undefined behaviour stops the program, so a test or a fuzz run cannot pass over it.
    target_compile_options(quenchwick_instrumentation INTERFACE
        -fsanitize=${checks} -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(quenchwick_instrumentation INTERFACE -fsanitize=address,undefined)

    set(QUENCHWICK_TEST_ENVIRONMENT
        "ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
        "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp:print_suppressions=0"
        "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
    # Debian's llvm-14 installs the symbolizer under a versioned name the runtimes do not look for.
    find_program(QUENCHWICK_SYMBOLIZER NAMES llvm-symbolizer-14 llvm-symbolizer)
    if(QUENCHWICK_SYMBOLIZER)
        list(APPEND QUENCHWICK_TEST_ENVIRONMENT "ASAN_SYMBOLIZER_PATH=${QUENCHWICK_SYMBOLIZER}")
    endif()
endif()
