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
# Each stage's log in a folder of its own, kept when anything failed.
logs=$(mktemp -d "${TMPDIR:-/tmp}/spline-test-logs-XXXXXX")
passed=0
failed=0
skipped=0
stage_number=0
finish() {
    rm -rf "${wine_template:-}"
    if ((failed == 0)); then
        rm -rf "$logs"
    else
        echo "The logs of every stage are kept in $logs"
    fi
}
trap finish EXIT

# Sets log to a new log file for a stage: numbered in the order run, named
# after the stage.
next_log() {
    local slug
    slug=$(printf '%s' "$1" | tr -cs 'A-Za-z0-9' '-' | tr 'A-Z' 'a-z')
    stage_number=$((stage_number + 1))
    log=$(printf '%s/%02d-%s.%s' "$logs" "$stage_number" "${slug%-}" "$2")
}

# Runs a build step; its output is shown only if it fails, and then the
# stage counts as one failure.
build_step() {
    local stage=$1 log
    shift
    next_log "$stage" build.log
    if ! "$@" >"$log" 2>&1; then
        cat "$log"
        echo "$stage: the build failed"
        failed=$((failed + 1))
        return 1
    fi
}

# Runs CTest with a test preset, showing what failed with its output, and
# adds its counts. CTest's own full log of the stage is kept beside it, since
# the next stage in the same build folder writes over it.
run_ctest() {
    local stage=$1 dir=$2 log
    shift 2
    next_log "$stage" ctest.log
    echo "== $stage"
    "$@" ctest --preset "$dir" -j "$jobs" --output-on-failure >"$log" 2>&1
    cp "build/$dir/Testing/Temporary/LastTest.log" "${log%.log}-all-output.log" 2>/dev/null
    grep -vE '^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* +Passed +[0-9.]+ sec$|^ *Start +[0-9]+: |^Test project |^Internal ctest changing into directory|^$' "$log"
    local total failures skips
    total=$(sed -nE 's/.* tests failed out of ([0-9]+)$/\1/p' "$log" | tail -n 1)
    failures=$(sed -nE 's/.*, ([0-9]+) tests failed out of [0-9]+$/\1/p' "$log" | tail -n 1)
    if [[ -z "$total" ]]; then
        echo "$stage: CTest did not run"
        failed=$((failed + 1))
        return
    fi
    skips=$(grep -cE '^ *[0-9]+/[0-9]+ Test +#[0-9]+: .*Skipped' "$log")
    passed=$((passed + total - failures - skips))
    failed=$((failed + failures))
    skipped=$((skipped + skips))
}

# Runs a test script that ends with "NAME: N passed, N failed", and adds its counts.
run_script() {
    local stage=$1 log
    shift
    next_log "$stage" log
    echo "== $stage"
    "$@" 2>&1 | tee "$log"
    local counts
    counts=$(sed -nE 's/.*: ([0-9]+) passed, ([0-9]+) failed$/\1 \2/p' "$log" | tail -n 1)
    if [[ -z "$counts" ]]; then
        echo "$stage: did not finish"
        failed=$((failed + 1))
        return
    fi
    passed=$((passed + ${counts% *}))
    failed=$((failed + ${counts#* }))
}

# Qt for Windows (built once, into a cache outside the work tree) is built
# from the start, in the background at the lowest priority: it takes what
# the stages before it leave idle while their tests wait on windows, Wine and
# the fuzzer's single core, and is waited for where the Windows program needs it.
next_log "Qt for Windows" log
qt_log=$log
nice -n 19 scripts/build-qt-windows.sh >"$qt_log.prefix" 2>"$qt_log" &
qt_build=$!

# Configures and builds one preset (CMakePresets.json).
build_preset() {
    build_step "$1" cmake --preset "$2" && build_step "$1" cmake --build --preset "$2" -j "$jobs"
}

build_preset "as built" test && run_ctest "as built" test
build_preset "sanitizers" sanitize && run_ctest "under ASan and UBSan" sanitize
build_preset "fuzzer" fuzz && run_ctest "fuzzer" fuzz
# The web page: built to WebAssembly, its test tools from the lock file, and
# driven in chromium against the program built above.
build_preset "web page" web && build_step "web page" npm ci --prefix tests/web --no-audit --no-fund &&
    run_ctest "web page in chromium" web

# Wine: one prefix made once per run, copied for each stage below and for
# each test that makes a prefix of its own (SPLINE_WINE_TEMPLATE), and every
# copy removed once used: a prefix is some 700 MB.
wine=$PWD/tests/windows/run_under_wine.sh
wineserver=/usr/lib/wine/wineserver64
wine_template="$PWD/build/wine-template"
wine_template_made=false
make_wine_template() {
    $wine_template_made && return
    rm -rf "${wine_template:-}"
    WINEPREFIX=$wine_template WINEDEBUG=-all "$wine" wineboot --init >/dev/null 2>&1 &&
        WINEPREFIX=$wine_template "$wineserver" -w || return 1
    wine_template_made=true
    export SPLINE_WINE_TEMPLATE=$wine_template
}

# The Wine session of a stage, started before its tests run in parallel: the
# stage's prefix, a wine server kept running until the stage ends, and
# wineboot done in the stage's locale (a copied prefix is brought up to date
# by the first program that finds it moved). Tests that started Wine with
# no server up, or with one going down, at times ended at once without
# running, and counted as failures.
#   wine_session_begin PREFIX LANG [SETUP COMMAND...]
wine_session_begin() {
    local lang=$2
    export WINEPREFIX=$1 WINEDEBUG=-all
    shift 2
    rm -rf "$WINEPREFIX"
    make_wine_template && cp -a "$wine_template" "$WINEPREFIX" &&
        "$wineserver" -p && LANG=$lang "$wine" wineboot >/dev/null 2>&1 &&
        { ((!$#)) || LANG=$lang "$@" >/dev/null 2>&1; }
}
wine_session_end() {
    "$wineserver" -k 2>/dev/null
    "$wineserver" -w
    rm -rf "$WINEPREFIX"
    unset WINEPREFIX WINEDEBUG
}

# The plotter and its tests cross-built for Windows, run under Wine in a
# private prefix per run: the default locale, a German one, and a German one
# whose separators the user emptied (the fallbacks).
wine_run() {
    local stage=$1 prefix=$2 lang=$3 expected=$4
    shift 4
    if wine_session_begin "$PWD/build/windows/wine-$prefix" "$lang" "$@"; then
        run_ctest "$stage" windows env LANG="$lang" SPLINE_EXPECTED_SEPARATORS="$expected"
    else
        echo "$stage: Wine could not set up its prefix"
        failed=$((failed + 1))
    fi
    wine_session_end
}
empty_separators() {
    local setting
    for setting in sDecimal sThousand; do
        "$wine" reg add 'HKCU\Control Panel\International' /v "$setting" /t REG_SZ /d '' /f || return 1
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
wait "$qt_build"
qt_built=$?
cat "$qt_log"
if ((qt_built == 0)) && SPLINE_QT_PREFIX=$(tail -n 1 "$qt_log.prefix") && [[ -n "$SPLINE_QT_PREFIX" ]]; then
    export SPLINE_QT_PREFIX
    SPLINE_MINGW_RUNTIME="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)");/usr/x86_64-w64-mingw32/lib"
    export SPLINE_MINGW_RUNTIME
    if build_preset "Windows program" windows-app; then
        if wine_session_begin "$PWD/build/windows-app/wine" C.UTF-8; then
            run_ctest "Windows program under Wine" windows-app env LANG=C.UTF-8 SPLINE_EXPECTED_SEPARATORS=".,"
        else
            echo "Windows program: Wine could not set up its prefix"
            failed=$((failed + 1))
        fi
        wine_session_end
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
