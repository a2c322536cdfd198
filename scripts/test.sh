#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# Builds everything warning-free and runs every test: once as built, once
# under AddressSanitizer and UndefinedBehaviorSanitizer, the fuzzer for a
# bounded time, the plotter cross-built for Windows under Wine in three
# locales, the whole program for Windows with its tests under Wine, then the
# release build as a Debian package (licences, metainfo,
# man page, lintian, the unpacked binary in a real window).
# Benchmarks are built, not run. Ends with one line for all the stages,
# "N passed, N failed[, N skipped]", and fails if anything failed.
set -uo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --test || exit 1

jobs=$(nproc)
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

# Runs CTest with a test preset, showing only what failed, and adds its counts.
run_ctest() {
    local stage=$1 dir=$2
    shift 2
    echo "== $stage"
    "$@" ctest --preset "$dir" -j "$jobs" >"$logs/ctest.log" 2>&1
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

# Configures and builds one preset (CMakePresets.json).
build_preset() {
    build_step "$1" cmake --preset "$2" && build_step "$1" cmake --build --preset "$2" -j "$jobs"
}

build_preset "as built" test && run_ctest "as built" test
build_preset "sanitizers" sanitize && run_ctest "under ASan and UBSan" sanitize
build_preset "fuzzer" fuzz && run_ctest "fuzzer" fuzz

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
    run_ctest "$stage" windows env LANG="$lang" SPLINE_EXPECTED_SEPARATORS="$expected"
    /usr/lib/wine/wineserver64 -k 2>/dev/null
    unset WINEPREFIX WINEDEBUG
}
empty_separators() {
    local setting
    for setting in sDecimal sThousand; do
        /usr/lib/wine/wine64 reg add 'HKCU\Control Panel\International' /v "$setting" /t REG_SZ /d '' /f || return 1
    done
}
if build_preset "Windows" windows; then
    wine_run "Windows core under Wine, default locale" default C.UTF-8 ".,"
    wine_run "Windows core under Wine, German locale" german de_DE.UTF-8 ",."
    wine_run "Windows core under Wine, separators emptied" emptied de_DE.UTF-8 ".," empty_separators
fi

# The whole program for Windows, against Qt built from Debian's source (once,
# into a cache outside the work tree), and its tests under Wine: the unit
# tests, the widget tests and the program in a real window; then its installer.
echo "== Qt for Windows"
if SPLINE_QT_PREFIX=$(scripts/build-qt-windows.sh); then
    export SPLINE_QT_PREFIX
    SPLINE_MINGW_RUNTIME="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)");/usr/x86_64-w64-mingw32/lib"
    export SPLINE_MINGW_RUNTIME
    if build_preset "Windows program" windows-app; then
        export WINEPREFIX="$PWD/build/windows-app/wine" WINEDEBUG=-all
        if /usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1; then
            run_ctest "Windows program under Wine" windows-app env LANG=C.UTF-8 SPLINE_EXPECTED_SEPARATORS=".,"
        else
            echo "Windows program: Wine could not set up its prefix"
            failed=$((failed + 1))
        fi
        /usr/lib/wine/wineserver64 -k 2>/dev/null
        unset WINEPREFIX WINEDEBUG
    fi
    # The installer: made with NSIS, installed, used and uninstalled under Wine.
    if build_preset "Windows installer" windows-package &&
        build_step "Windows installer" bash -c 'cd build/windows-package && cpack -G NSIS'; then
        run_script "Windows installer under Wine" bash tests/windows/installer_test.sh \
            "build/windows-package/spline-$(sed -nE 's/^ *VERSION ([0-9.]+)$/\1/p' CMakeLists.txt | head -n 1)-windows-x86_64.exe"
    fi
else
    echo "Qt for Windows: the build failed"
    failed=$((failed + 1))
fi

build_preset "package" package && run_script "package" tests/package/package_test.sh build/package

summary="$passed passed, $failed failed"
((skipped > 0)) && summary+=", $skipped skipped"
echo "$summary"
((failed == 0))
