#!/usr/bin/env bash
# Cross-builds the Windows x64 plug-in DLL and the host tool in build/win.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${MV_WIN_BUILD_DIR:-$root/build/win}"
deps="${MV_WIN_DEPS_DIR:-$root/build/win-deps}"
juce_dir="${JUCE_DIR:-/usr/lib/x86_64-linux-gnu/cmake/JUCE-7.0.5}"

"$root/scripts/windows/build-deps.sh"

MV_WIN_DEPS_PREFIX="$deps/prefix" cmake -S "$root" -B "$build" \
    -DCMAKE_TOOLCHAIN_FILE="$root/platform/windows/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DJUCE_DIR="$juce_dir" \
    -DMV_WIN_DEPS_PREFIX="$deps/prefix" \
    -DMV_BUILD_TESTS=OFF -DMV_BUILD_BENCHMARKS=OFF "$@" >/dev/null
cmake --build "$build" -j"${MV_WIN_JOBS:-4}" --target MVWumbler_VST mvhost
