#!/bin/sh
# Builds with the benchmarks on, runs them, and measures the peak memory of
# one instance with timed runs of the host tool. Usage: bench/run.sh [build dir]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build/bench}
MV_BUILD_DIR="$build" MV_BUILD_TARGETS="mvbench mvhost MVWumbler_VST" "$here/scripts/build.sh" -DMV_BUILD_BENCHMARKS=ON >/dev/null

plugin=$(find "$build" -path '*VST*' -name '*.so' | head -n 1)
host=$build/tools/mvhost
tmp=$build/bench/bench-tmp
mkdir -p "$tmp/no-bank"
export XDG_DATA_HOME="$tmp/no-bank"

"$build/bench/mvbench"

"$build/bench/mvbench" --write-all-on-chunk "$tmp/all-on.chunk"
timed() {
    label=$1; shift
    /usr/bin/time -v "$@" 2>"$tmp/time.txt" >/dev/null
    printf '%-34s peak RSS %7s kB, %s s user, %s s wall\n' "$label" \
        "$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$tmp/time.txt")" \
        "$(sed -n 's/.*User time (seconds): //p' "$tmp/time.txt")" \
        "$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$tmp/time.txt")"
}
echo
timed "host, one instance, info" "$host" info "$plugin"
timed "host, one instance, 30 s all on" "$host" render "$plugin" --chunk "$tmp/all-on.chunk" --program 0 \
    --signal noise --seconds 30 --out "$tmp/all-on.wav" --quiet
timed "host, one instance, 30 s power off" "$host" render "$plugin" \
    --signal noise --seconds 30 --out "$tmp/off.wav" --quiet
