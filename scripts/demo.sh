#!/usr/bin/env bash
# The main job: build, install the plug-in and its factory bank for this user,
# and render a demo through the installed plug-in with the project's host.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${MV_BUILD_DIR:-$root/build/release}"

"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"

plugin_name="MV-Wumbler QXV.so"
vst_dir="$HOME/.vst"
data_dir="${XDG_DATA_HOME:-$HOME/.local/share}/Mervane/MV-Wumbler/Data"
mkdir -p "$vst_dir" "$data_dir"
cp "$build/MVWumbler_artefacts/Release/VST/$plugin_name" "$vst_dir/"
if [ -f "$root/data/mv0.mvd" ]; then
    cp "$root/data/mv0.mvd" "$data_dir/mv0.mvd"
fi
echo "installed $vst_dir/$plugin_name"
[ -f "$data_dir/mv0.mvd" ] && echo "installed $data_dir/mv0.mvd"

host="$build/tools/mvhost"
"$host" info "$vst_dir/$plugin_name" | sed -n '1,14p'

mkdir -p "$root/demo"
"$host" render "$vst_dir/$plugin_name" --signal chord --seconds 4 --rate 44100 --out "$root/demo/chord-dry.wav" --set 'On-Off=0' --quiet
"$host" render "$vst_dir/$plugin_name" --signal chord --seconds 4 --rate 44100 --out "$root/demo/chord-wumbled.wav"
"$host" render "$vst_dir/$plugin_name" --signal chord --seconds 4 --rate 44100 --program 3 --quiet \
    --out "$root/demo/chord-ensemble.wav"
echo "demo: $root/demo/chord-dry.wav (power off), $root/demo/chord-wumbled.wav (factory program 0, Init)" \
    "and $root/demo/chord-ensemble.wav (factory program 3, Four-Voice Ensemble)"
