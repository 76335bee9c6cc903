#!/usr/bin/env bash
# Builds everything and runs the whole test suite (GUI tests under Xvfb).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${MV_BUILD_DIR:-$root/build/release}"

"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"

jobs="$(nproc 2>/dev/null || echo 4)"
cd "$build"
if [ -n "${DISPLAY:-}" ]; then
    ctest --output-on-failure -j"$jobs"
else
    xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j"$jobs"
fi
