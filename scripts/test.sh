#!/usr/bin/env bash
# The whole test suite: the release build's tests, the same suite under
# AddressSanitizer, UndefinedBehaviorSanitizer and the leak checker, the tests
# that start threads (CTest label "threads") under ThreadSanitizer, a bounded
# fuzzing run of the state readers, and the Windows build under Wine.
#
#   bash scripts/test.sh
#
# MV_QUICK=1 runs the release tests alone.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${MV_BUILD_DIR:-$root/build/release}"
jobs="${MV_JOBS:-$(nproc 2>/dev/null || echo 4)}"
fuzz_seconds="${MV_FUZZ_SECONDS:-60}"

"$root/scripts/install-deps.sh"

stage() {
    local name="$1"; shift
    local start; start="$(date +%s)"
    echo "== stage $name"
    "$@"
    echo "== stage $name: $(( $(date +%s) - start )) s"
}

# Every test stage runs on an X server of its own, whatever DISPLAY says.
# shellcheck source=scripts/xserver.sh
source "$root/scripts/xserver.sh"
run_ctest() {
    with_xserver ctest "$@"
}

# A stage that fails ends the run: nothing started in the background may
# outlive it (each job is a process group of its own, stopped whole).
background=()
stop_background() {
    local pid
    for pid in "${background[@]}"; do
        kill -TERM -- "-$pid" 2>/dev/null || true
    done
    for pid in "${background[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
}
trap stop_background EXIT
# A job waited for is off the list: its number may be another's by then.
forget_background() {
    local pid keep=()
    for pid in "${background[@]}"; do
        [ "$pid" = "$1" ] || keep+=("$pid")
    done
    background=("${keep[@]}")
}

stage "release build" "$root/scripts/build.sh"
stage "release tests" run_ctest --test-dir "$build" --output-on-failure -j"$jobs"

[ "${MV_QUICK:-0}" = "1" ] && exit 0

# The other builds are independent, and each is held up by a few huge
# framework translation units: built side by side, they take about as long
# as the slowest alone. Each logs to its own file, shown when it fails.
logs="$root/build/logs"
mkdir -p "$logs"
share=$(( jobs / 3 > 2 ? jobs / 3 : 2 ))
test_targets=(mvdsp_tests mvplugin_tests mvhost_tests)

sanitizer_build() {
    local dir="$1" sanitizers="$2"; shift 2
    cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMV_SANITIZE="$sanitizers" >/dev/null
    cmake --build "$dir" -j"$share" --target "$@"
}

asan="$root/build/asan"
tsan="$root/build/tsan"
start="$(date +%s)"
echo "== stage side builds (logs in $logs)"
set -m
sanitizer_build "$asan" address,undefined "${test_targets[@]}" >"$logs/asan-build.log" 2>&1 & asan_pid=$!
sanitizer_build "$tsan" thread mvplugin_tests mvhost_tests >"$logs/tsan-build.log" 2>&1 & tsan_pid=$!
MV_FUZZ_JOBS="$share" MV_FUZZ_BUILD_ONLY=1 bash "$root/fuzz/run.sh" >"$logs/fuzz-build.log" 2>&1 & fuzz_pid=$!
MV_WIN_JOBS="$share" bash "$root/scripts/windows/test-wine.sh" >"$logs/wine.log" 2>&1 & wine_pid=$!
set +m
background=("$asan_pid" "$tsan_pid" "$fuzz_pid" "$wine_pid")

failed=0
await() {
    local name="$1" pid="$2" log="$3"
    local status=0
    wait "$pid" || status=$?
    forget_background "$pid"
    if [ "$status" = 0 ]; then
        echo "   $name: done"
    else
        echo "   $name: FAILED; the end of $log:"
        tail -n 60 "$log"
        failed=1
    fi
}
await "asan build" "$asan_pid" "$logs/asan-build.log"
await "tsan build" "$tsan_pid" "$logs/tsan-build.log"
await "fuzz build" "$fuzz_pid" "$logs/fuzz-build.log"
echo "== stage side builds: $(( $(date +%s) - start )) s"
[ "$failed" = 0 ] || exit 1

# The suppressions cover framework-internal reports only. The test that loads
# another vendor's plug-in runs in the release stage alone: that library leaks
# by itself and is unloaded before the leak report could name it.
supp="$root/tests/sanitizers"
asan_tests() {
    ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:suppressions=$supp/asan.supp" \
    LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$supp/ubsan.supp" \
        run_ctest --test-dir "$asan" --output-on-failure -j"$jobs" -E "HostThirdParty"
}
stage "asan tests" asan_tests

# Every test that starts threads carries the label (tests/CMakeLists.txt).
tsan_tests() {
    TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$supp/tsan.supp" \
        run_ctest --test-dir "$tsan" --output-on-failure -j"$jobs" -L threads
}
stage "tsan tests" tsan_tests

stage "fuzz ${fuzz_seconds} s" bash "$root/fuzz/run.sh" "$fuzz_seconds"

start="$(date +%s)"
echo "== stage windows under wine"
await "windows build and wine checks" "$wine_pid" "$logs/wine.log"
grep -E "^(ok|FAIL|wine:)" "$logs/wine.log" || true
echo "== stage windows under wine: waited $(( $(date +%s) - start )) s"
[ "$failed" = 0 ] || exit 1
echo "all stages passed"
