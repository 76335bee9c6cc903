#!/usr/bin/env bash
# Configures and builds the release tree in build/release (or $MV_BUILD_DIR).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${MV_BUILD_DIR:-$root/build/release}"
jobs="$(nproc 2>/dev/null || echo 4)"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build "$build" -j"$jobs"
