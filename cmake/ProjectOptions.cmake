# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# Compile settings shared by every target, carried by interface libraries so
# that nothing is set globally.

add_library(spline_options INTERFACE)
add_library(spline::options ALIAS spline_options)
target_compile_features(spline_options INTERFACE cxx_std_20)
target_compile_options(spline_options INTERFACE -Wall -Wextra -Wpedantic)
if(SPLINE_WERROR)
    target_compile_options(spline_options INTERFACE -Werror)
endif()

# The hardening Debian builds its packages with, for the optimised ELF builds.
if(NOT SPLINE_SANITIZE AND NOT WIN32 AND NOT CMAKE_SYSTEM_PROCESSOR STREQUAL "wasm32")
    target_compile_definitions(spline_options INTERFACE $<$<CONFIG:Release,RelWithDebInfo>:_FORTIFY_SOURCE=2>)
    target_link_options(spline_options INTERFACE $<$<CONFIG:Release,RelWithDebInfo>:LINKER:-z,relro,-z,now>)
endif()

# The fuzzer finds its way through the grammars by coverage, so every
# target of a fuzzing build is instrumented for it.
if(SPLINE_BUILD_FUZZERS)
    target_compile_options(spline_options INTERFACE -fsanitize=fuzzer-no-link)
endif()

if(SPLINE_SANITIZE)
    target_compile_options(spline_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(spline_options INTERFACE -fsanitize=address,undefined)
endif()

# WebAssembly: the plotter reports its errors by throwing, as the engines'
# own exceptions (wasm/exception_runtime.cpp is what catches them).
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "wasm32")
    target_compile_options(spline_options INTERFACE -fwasm-exceptions)
    target_link_options(spline_options INTERFACE -fwasm-exceptions)
endif()
