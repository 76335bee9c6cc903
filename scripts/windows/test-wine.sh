#!/usr/bin/env bash
# Windows stage: cross-builds the plug-in DLL and the host, then runs them
# under Wine in a throw-away prefix against the Linux build (MV_BUILD_DIR,
# default build/release; built here when missing):
#   identity, a render of the test signal, bank chunks exchanged both ways,
#   the factory bank read from the program-files folder, and the editor
#   opened in a real window, on X servers (Xvfb) of the stage's own.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
linux_build="${MV_BUILD_DIR:-$root/build/release}"
win_build="${MV_WIN_BUILD_DIR:-$root/build/win}"

# Sample differences between the builds come only from the C runtimes' maths
# functions (powf, sinf, logf, ... differ in the last bit between glibc and
# MinGW); through gains, filters and modulated delays they stay far below
# this, which is -100 dBFS. A real fault (a lost voice, a shifted block, a
# wrong coefficient) is many orders above it.
tolerance=1e-5

"$root/scripts/install-deps.sh" g++-mingw-w64-x86-64-posix libz-mingw-w64-dev wine64 wine dpkg-dev python3 xvfb xauth >/dev/null

"$root/scripts/windows/build.sh"

linux_host="$linux_build/tools/mvhost"
linux_plugin="$linux_build/MVWumbler_artefacts/Release/VST/MV-Wumbler QXV.so"
if [ ! -x "$linux_host" ] || [ ! -f "$linux_plugin" ]; then
    MV_BUILD_DIR="$linux_build" MV_JOBS="${MV_WIN_JOBS:-}" MV_BUILD_TARGETS="MVWumbler_VST mvhost" "$root/scripts/build.sh"
fi
win_host="$win_build/tools/mvhost.exe"
win_plugin="$win_build/MVWumbler_artefacts/Release/VST/MV-Wumbler QXV.dll"
check="$root/scripts/windows/wine_check.py"

# shellcheck source=scripts/xserver.sh
source "$root/scripts/xserver.sh"

work="$(mktemp -d)"
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
cleanup() {
    wineserver -k >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT
wine wineboot -i >/dev/null 2>&1
wineserver -w

# The prefix's program-files folder for 32-bit programs, as the plug-in finds it.
bank_dir="$WINEPREFIX/drive_c/Program Files (x86)/Mervane/MV-Wumbler/Data"
no_bank="$work/no-bank"
mkdir -p "$no_bank"

# The Linux build reads its factory bank from $XDG_DATA_HOME; none there.
lin() { XDG_DATA_HOME="$no_bank" "$linux_host" "$@"; }
win() { wine "$win_host" "$@" | tr -d '\r'; }

# From here on every check reports instead of stopping the stage.
set +e
passed=0
failed=0
result() {
    if [ "$1" -eq 0 ]; then
        passed=$((passed + 1)); echo "ok   $2"
    else
        failed=$((failed + 1)); echo "FAIL $2"
    fi
}

#--- identity: the whole info listing equals the Linux build's
lin info "$linux_plugin" > "$work/info-linux.txt"
win info "$win_plugin" > "$work/info-win.txt"
status=0
for line in "effect name: MV-Wumbler QXV" "vendor: Mervane" "product: MV-Wumbler QXV" "vendor version: 110" \
            "unique id: Mw27" "inputs: 2" "outputs: 2" "flags: HasEditor CanReplacing ProgramChunks NoSoundInStop" \
            "parameters: 128" "programs: 128" "program 0: 'Disabled'" "can do bypass: 1" "can do receiveVstMidiEvent: -1"; do
    grep -qxF "$line" "$work/info-win.txt" || { echo "  missing: $line"; status=1; }
done
diff -u "$work/info-linux.txt" "$work/info-win.txt" > "$work/info.diff" || { head -20 "$work/info.diff"; status=1; }
result $status "info under Wine shows the plug-in's identity, the same listing as on Linux"

#--- render: a setting that runs every unit of the audio road
sets=(--set 118=1 --set 2=0.4
      --set 6=1 --set 7=0.8 --set 8=0.01 --set 10=1 --set 11=0.7 --set 12=0.3 --set 13=0.2
      --set 14=0.5 --set 15=0.3 --set 16=1 --set 23=1 --set 24=0.7 --set 25=0.8 --set 26=0.2 --set 27=0.3
      --set 34=1 --set 35=0.7 --set 36=0.02 --set 37=0.2 --set 56=1 --set 57=0.75 --set 58=0.55
      --set 17=1 --set 18=0.4 --set 19=0.5 --set 20=1 --set 21=0.6 --set 22=0.7
      --set 62=1 --set 63=0.6 --set 87=1 --set 88=0.5 --set 89=0.3 --set 67=1 --set 68=0.2)
lin render "$linux_plugin" --signal chord --seconds 2 --quiet --out "$work/linux.wav" "${sets[@]}"
win render "$win_plugin" --signal chord --seconds 2 --quiet --out "$work/win.wav" "${sets[@]}"
python3 "$check" wavdiff "$work/linux.wav" "$work/win.wav" "$tolerance"
result $? "render of the test signal matches the Linux build's within $tolerance"

#--- banks: written on one side, read on both; both must then write the same
# bytes, and every value must be the one written
lin chunk-get "$linux_plugin" "$work/bank-linux.chunk" "${sets[@]}" > /dev/null
lin chunk-get "$linux_plugin" "$work/bank-linux-linux.chunk" --chunk "$work/bank-linux.chunk" > /dev/null
win chunk-get "$win_plugin" "$work/bank-linux-win.chunk" --chunk "$work/bank-linux.chunk" > /dev/null
cmp "$work/bank-linux-linux.chunk" "$work/bank-linux-win.chunk" \
    && python3 "$check" samevalues "$work/bank-linux.chunk" "$work/bank-linux-win.chunk"
result $? "a bank written on Linux loads on Windows with every float value identical"

win chunk-get "$win_plugin" "$work/bank-win.chunk" "${sets[@]}" --set 9=0.1 --set 5=0.333333343 > /dev/null
win chunk-get "$win_plugin" "$work/bank-win-win.chunk" --chunk "$work/bank-win.chunk" > /dev/null
lin chunk-get "$linux_plugin" "$work/bank-win-linux.chunk" --chunk "$work/bank-win.chunk" > /dev/null
cmp "$work/bank-win-win.chunk" "$work/bank-win-linux.chunk" \
    && python3 "$check" samevalues "$work/bank-win.chunk" "$work/bank-win-linux.chunk" \
    && ! cmp -s "$work/bank-win.chunk" "$work/bank-linux.chunk"
result $? "a bank written on Windows loads on Linux with every float value identical"

# Texts that round to the right float only with a correctly rounded decimal
# reader: midpoints between floats, values a hair beside them, typed decimals.
python3 "$check" hardbank "$work/bank-linux.chunk" "$work/bank-hard.chunk"
lin chunk-get "$linux_plugin" "$work/hard-linux.chunk" --chunk "$work/bank-hard.chunk" > /dev/null
win chunk-get "$win_plugin" "$work/hard-win.chunk" --chunk "$work/bank-hard.chunk" > /dev/null
cmp "$work/hard-linux.chunk" "$work/hard-win.chunk"
result $? "hard decimal texts read to the same floats on both builds"

#--- factory bank: found under the program-files folder; absent or unreadable leaves the defaults
mkdir -p "$bank_dir"
cp "$work/bank-linux.chunk" "$bank_dir/mv0.mvd"
win chunk-get "$win_plugin" "$work/factory-win.chunk" > /dev/null
cmp "$work/bank-linux-linux.chunk" "$work/factory-win.chunk"
status=$?
win info "$win_plugin" | grep -xF "parameter 118: name='On-Off' text='1.00' value=1" > /dev/null || status=1
result $status "the factory bank is read from the program-files folder"

status=0
head -c 100 /dev/urandom > "$bank_dir/mv0.mvd"
win info "$win_plugin" > "$work/info-garbage.txt" || status=1
cmp -s "$work/info-garbage.txt" "$work/info-linux.txt" || status=1
rm -f "$bank_dir/mv0.mvd"
mkdir "$bank_dir/mv0.mvd"   # a folder where the file should be: cannot be read
win info "$win_plugin" > "$work/info-folder.txt" || status=1
cmp -s "$work/info-folder.txt" "$work/info-linux.txt" || status=1
result $status "an unreadable factory bank leaves the defaults"

#--- editor: Wine's X11 driver shows the window, the host copies its client
# area; compared with the Linux build's capture of the same setting
# Text is drawn by different font rasterisers on the two builds, which moves
# edge pixels by a few levels: about 0.15 per channel here. The whole picture
# one pixel out of place gives about 6, the preset library shown over the
# panels about 8, a blank window far more; 1.5 is ten times the first and
# well below the others. A single switch's state (0.2 to 0.5) is below it:
# that is for the editor's own tests.
picture_tolerance=1.5
editor_start=$SECONDS
editor_args=(--set 123=0 --seconds 2)
# The prefix's desktop process must start on this display (one started by
# the checks above, without it, makes window creation fail), and none of its
# processes may outlive an X server of their own.
wineserver -k >/dev/null 2>&1
with_xserver sh -c 'wine "$@"; status=$?; wineserver -k; exit $status' - \
        "$win_host" editor "$win_plugin" "${editor_args[@]}" --screenshot "$work/editor-win.png" > /dev/null \
    && python3 "$check" picture "$work/editor-win.png" 861 513
result $? "the editor under Wine opens in a window and captures as an 861x513 picture"

with_xserver env XDG_DATA_HOME="$no_bank" "$linux_host" editor "$linux_plugin" "${editor_args[@]}" --screenshot "$work/editor-linux.png" > /dev/null \
    && python3 "$check" picturediff "$work/editor-linux.png" "$work/editor-win.png" "$picture_tolerance"
result $? "the Wine capture of the editor matches the Linux build's within $picture_tolerance per channel"
echo "  editor checks: $((SECONDS - editor_start)) s"

echo "wine: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
