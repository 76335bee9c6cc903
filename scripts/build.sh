#!/usr/bin/env bash
# Configures and builds the release tree in build/release (or $MV_BUILD_DIR),
# every target or those in $MV_BUILD_TARGETS, with $MV_JOBS jobs (default:
# one per processor). Arguments go to the configure step.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${MV_BUILD_DIR:-$root/build/release}"
jobs="${MV_JOBS:-$(nproc 2>/dev/null || echo 4)}"
targets=()
for t in ${MV_BUILD_TARGETS:-}; do targets+=(--target "$t"); done
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build "$build" -j"$jobs" "${targets[@]}"
