#!/usr/bin/env bash
# Installs what the build and the tests need, from Debian's packages; with
# package names as arguments, those instead (the Windows stage's own).
set -euo pipefail

packages=(
    cmake g++ make pkg-config clang libclang-rt-dev
    juce-modules-source
    libgtest-dev googletest libbenchmark-dev
    libx11-dev libpng-dev libsndfile1-dev libfreetype-dev libfontconfig1-dev
    xvfb xauth fonts-dejavu-core fonts-liberation2
    lsp-plugins-vst
)
[ $# -gt 0 ] && packages=("$@")

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
# No recommends: they would pull in a third-party VST header package the build must not see.
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
