#!/usr/bin/env bash
# Cross-builds the Windows x64 plug-in DLL and the host tool in build/win.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${MV_WIN_BUILD_DIR:-$root/build/win}"
deps="${MV_WIN_DEPS_DIR:-$root/build/win-deps}"

# The framework's CMake package is the build machine's; a cross build does
# not search there by itself. The newest installed unless JUCE_DIR says.
juce_dir="${JUCE_DIR:-}"
if [ -z "$juce_dir" ]; then
    config="$(ls -d /usr/lib/*/cmake/JUCE-*/JUCEConfig.cmake 2>/dev/null | sort -V | tail -1)"
    [ -n "$config" ] || { echo "windows build: the framework's CMake package is not installed" >&2; exit 1; }
    juce_dir="$(dirname "$config")"
fi

"$root/scripts/windows/build-deps.sh"

MV_WIN_DEPS_PREFIX="$deps/prefix" MV_BUILD_DIR="$build" MV_JOBS="${MV_WIN_JOBS:-}" \
MV_BUILD_TARGETS="MVWumbler_VST mvhost" "$root/scripts/build.sh" \
    -DCMAKE_TOOLCHAIN_FILE="$root/platform/windows/mingw-w64-x86_64.cmake" \
    -DJUCE_DIR="$juce_dir" \
    -DMV_WIN_DEPS_PREFIX="$deps/prefix" \
    -DMV_BUILD_TESTS=OFF -DMV_BUILD_BENCHMARKS=OFF "$@"
