#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# Builds everything warning-free and runs every test: once as built, once
# under AddressSanitizer and UndefinedBehaviorSanitizer, the fuzzer for a
# bounded time, the plotter cross-built for Windows under Wine in three
# locales, then the release build as a Debian package (licences, metainfo,
# man page, lintian, the unpacked binary in a real window).
# Benchmarks are built, not run. Ends with one line for all the stages,
# "N passed, N failed[, N skipped]", and fails if anything failed.
set -uo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --test || exit 1

jobs=$(nproc)
strict=(-DSPLINE_WERROR=ON)
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
passed=0
failed=0
skipped=0

# Runs a build step; its output is shown only if it fails, and then the
# stage counts as one failure.
build_step() {
    local stage=$1
    shift
    if ! "$@" >"$logs/build.log" 2>&1; then
        cat "$logs/build.log"
        echo "$stage: the build failed"
        failed=$((failed + 1))
        return 1
    fi
}

# Runs CTest in a build folder, showing only what failed, and adds its counts.
run_ctest() {
    local stage=$1 dir=$2
    shift 2
    echo "== $stage"
    "$@" ctest --test-dir "$dir" --output-on-failure -j "$jobs" >"$logs/ctest.log" 2>&1
    grep -vE '^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* +Passed +[0-9.]+ sec$|^ *Start +[0-9]+: |^Test project |^Internal ctest changing into directory|^$' "$logs/ctest.log"
    local total failures skips
    total=$(sed -nE 's/.* tests failed out of ([0-9]+)$/\1/p' "$logs/ctest.log" | tail -n 1)
    failures=$(sed -nE 's/.*, ([0-9]+) tests failed out of [0-9]+$/\1/p' "$logs/ctest.log" | tail -n 1)
    if [[ -z "$total" ]]; then
        echo "$stage: CTest did not run"
        failed=$((failed + 1))
        return
    fi
    skips=$(grep -cE '^ *[0-9]+/[0-9]+ Test +#[0-9]+: .*Skipped' "$logs/ctest.log")
    passed=$((passed + total - failures - skips))
    failed=$((failed + failures))
    skipped=$((skipped + skips))
}

# Runs a test script that ends with "NAME: N passed, N failed", and adds its counts.
run_script() {
    local stage=$1
    shift
    echo "== $stage"
    "$@" | tee "$logs/script.log"
    local counts
    counts=$(sed -nE 's/.*: ([0-9]+) passed, ([0-9]+) failed$/\1 \2/p' "$logs/script.log" | tail -n 1)
    if [[ -z "$counts" ]]; then
        echo "$stage: did not finish"
        failed=$((failed + 1))
        return
    fi
    passed=$((passed + ${counts% *}))
    failed=$((failed + ${counts#* }))
}

if build_step "as built" cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo "${strict[@]}" &&
    build_step "as built" cmake --build build/test -j "$jobs"; then
    run_ctest "as built" build/test
fi

if build_step "sanitizers" cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DSPLINE_SANITIZE=ON \
        -DSPLINE_BUILD_BENCHMARKS=OFF "${strict[@]}" &&
    build_step "sanitizers" cmake --build build/sanitize -j "$jobs"; then
    run_ctest "under ASan and UBSan" build/sanitize \
        env LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
fi

if build_step "fuzzer" env CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DSPLINE_BUILD_FUZZERS=ON -DSPLINE_SANITIZE=ON -DSPLINE_BUILD_APP=OFF -DSPLINE_BUILD_TESTS=OFF \
        -DSPLINE_BUILD_BENCHMARKS=OFF "${strict[@]}" &&
    build_step "fuzzer" cmake --build build/fuzz -j "$jobs"; then
    run_ctest "fuzzer" build/fuzz
fi

# The plotter and its tests cross-built for Windows, run under Wine in a
# private prefix per run: the default locale, a German one, and a German one
# whose separators the user emptied (the fallbacks).
wine_run() {
    local stage=$1 prefix=$2 lang=$3 expected=$4
    shift 4
    export WINEPREFIX="$PWD/build/windows/wine-$prefix" WINEDEBUG=-all
    # The prefix made beforehand, so that making it says nothing in the tests' output.
    if ! LANG=$lang /usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1 ||
        { (($#)) && ! LANG=$lang "$@" >/dev/null 2>&1; }; then
        echo "$stage: Wine could not set up its prefix"
        failed=$((failed + 1))
    fi
    run_ctest "$stage" build/windows env LANG="$lang" SPLINE_EXPECTED_SEPARATORS="$expected"
    /usr/lib/wine/wineserver64 -k 2>/dev/null
    unset WINEPREFIX WINEDEBUG
}
empty_separators() {
    local setting
    for setting in sDecimal sThousand; do
        /usr/lib/wine/wine64 reg add 'HKCU\Control Panel\International' /v "$setting" /t REG_SZ /d '' /f || return 1
    done
}
if build_step "Windows" cmake -S . -B build/windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPLINE_BUILD_APP=OFF -DSPLINE_BUILD_BENCHMARKS=OFF \
        -DSPLINE_GTEST_FROM_SOURCE=ON "${strict[@]}" &&
    build_step "Windows" cmake --build build/windows -j "$jobs"; then
    wine_run "Windows core under Wine, default locale" default C.UTF-8 ".,"
    wine_run "Windows core under Wine, German locale" german de_DE.UTF-8 ",."
    wine_run "Windows core under Wine, separators emptied" emptied de_DE.UTF-8 ".," empty_separators
fi

if build_step "package" cmake -S . -B build/package -DCMAKE_BUILD_TYPE=Release -DSPLINE_BUILD_TESTS=OFF \
        -DSPLINE_BUILD_BENCHMARKS=OFF "${strict[@]}" &&
    build_step "package" cmake --build build/package -j "$jobs"; then
    run_script "package" tests/package/package_test.sh build/package
fi

summary="$passed passed, $failed failed"
((skipped > 0)) && summary+=", $skipped skipped"
echo "$summary"
((failed == 0))
