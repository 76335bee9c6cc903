#!/usr/bin/env bash
# Builds the fuzz target of the two state readers (clang, libFuzzer,
# AddressSanitizer, UndefinedBehaviorSanitizer) and fuzzes it for a bounded time.
#
#   bash fuzz/run.sh [SECONDS]          (default 60)
#   MV_FUZZ_BUILD_ONLY=1 builds it and stops; MV_FUZZ_JOBS sets the build's parallel jobs.
#
# A crash, a sanitizer report, a broken invariant of the readers or an input
# slower than 10 s fails the run; the input is left in build/fuzz/artifacts/.
# Keep each one as a regression fixture: tests/fixtures/state-fuzz/NAME.bin.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
build="${MV_FUZZ_BUILD_DIR:-$root/build/fuzz}"
jobs="${MV_FUZZ_JOBS:-$(nproc 2>/dev/null || echo 4)}"

CC=clang CXX=clang++ cmake -S "$root/fuzz" -B "$build" >/dev/null
cmake --build "$build" -j"$jobs" --target mvstate_fuzz
[ "${MV_FUZZ_BUILD_ONLY:-0}" = "1" ] && exit 0

# New inputs go to the build tree's corpus; the seeds and the fixtures are read
# only. The processor lives across inputs, so the per-input leak check would
# scan the heap every time: leaks are reported once, at exit, instead.
mkdir -p "$build/corpus" "$build/artifacts"
"$build/mvstate_fuzz" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=16384 -detect_leaks=0 \
    -dict="$root/fuzz/state.dict" -artifact_prefix="$build/artifacts/" -print_final_stats=1 \
    "$build/corpus" "$root/fuzz/corpus" "$root/tests/fixtures/state-fuzz"
