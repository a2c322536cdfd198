# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# WebAssembly (wasm32-wasi) with Debian's own packages: clang-16, lld-16,
# wasi-libc and libc++ 16 for wasm32. Debian installs their headers and
# libraries in separate trees and no sysroot that joins them, so one is
# made here, inside the build folder, of links to those trees.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_C_COMPILER clang-16)
set(CMAKE_CXX_COMPILER clang++-16)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_AR llvm-ar-16)
set(CMAKE_RANLIB llvm-ranlib-16)
set(CMAKE_EXECUTABLE_SUFFIX .wasm)
# Without a runtime to start it, a test program cannot be run while CMake
# looks at the compiler.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

set(spline_wasi_sysroot "${CMAKE_BINARY_DIR}/wasi-sysroot")
if(NOT EXISTS "${spline_wasi_sysroot}/lib/wasm32-wasi")
    foreach(tree IN ITEMS /usr/include/wasm32-wasi /usr/lib/wasm32-wasi /usr/lib/llvm-16/include/wasm32-wasi/c++/v1)
        if(NOT EXISTS "${tree}")
            message(FATAL_ERROR "${tree} is missing: scripts/install-deps.sh --web installs it")
        endif()
    endforeach()
    file(MAKE_DIRECTORY "${spline_wasi_sysroot}/include/c++" "${spline_wasi_sysroot}/lib")
    file(CREATE_LINK /usr/include/wasm32-wasi "${spline_wasi_sysroot}/include/wasm32-wasi" SYMBOLIC)
    file(CREATE_LINK /usr/lib/llvm-16/include/wasm32-wasi/c++/v1 "${spline_wasi_sysroot}/include/c++/v1" SYMBOLIC)
    file(CREATE_LINK /usr/lib/wasm32-wasi "${spline_wasi_sysroot}/lib/wasm32-wasi" SYMBOLIC)
endif()
set(CMAKE_SYSROOT "${spline_wasi_sysroot}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
