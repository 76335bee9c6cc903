#!/usr/bin/env bash
# Cross-builds the image libraries the framework's graphics module links
# (libpng and libjpeg), and libsndfile for the host tool's audio files, for
# 64-bit Windows from Debian's own source packages, into
# build/win-deps/prefix. zlib comes from libz-mingw-w64-dev.
# The result is cached: a second run with the same source versions and the
# same compiler does nothing.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
deps="${MV_WIN_DEPS_DIR:-$root/build/win-deps}"
prefix="$deps/prefix"
toolchain="$root/platform/windows/mingw-w64-x86_64.cmake"
jobs="${MV_WIN_JOBS:-$(nproc 2>/dev/null || echo 4)}"

packages=(libpng1.6 libjpeg-turbo libsndfile)

# A private deb-src index, so the system's apt configuration stays untouched.
apt_dir="$deps/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
codename="$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")"
cat > "$apt_dir/sources.list" <<EOF
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $codename $codename-updates main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian-security $codename-security main
EOF
apt_opts=(
    -o "Dir::Etc::SourceList=$apt_dir/sources.list"
    -o "Dir::Etc::SourceParts=/dev/null"
    -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::Cache=$apt_dir/cache"
    -o "APT::Sandbox::User=root"
)

# Every version the index offers, newest first: a mirror may list a version
# whose files it does not carry yet.
source_versions() {
    apt-cache "${apt_opts[@]}" showsrc "$1" 2>/dev/null | awk '/^Version:/ { print $2 }' | sort -Vru
}

versions=""
if apt-get "${apt_opts[@]}" -qq update 2>/dev/null; then
    for p in "${packages[@]}"; do
        v=""
        for candidate in $(source_versions "$p"); do
            dsc="$(apt-get "${apt_opts[@]}" -qq source --print-uris "$p=$candidate" 2>/dev/null \
                | awk '/\.dsc/ { print $1 }' | tr -d "'" | head -1)"
            if [ -n "$dsc" ] && /usr/lib/apt/apt-helper -qq download-file "$dsc" "$apt_dir/probe.dsc" >/dev/null 2>&1; then
                v="$candidate"
                break
            fi
        done
        [ -n "$v" ] || { echo "build-deps: no downloadable source package $p" >&2; exit 1; }
        versions+="$p=$v "
    done
elif [ -f "$prefix/.stamp" ]; then
    # Offline: keep what was built before.
    echo "build-deps: source index unreachable, using the cached build" >&2
    exit 0
else
    echo "build-deps: cannot reach Debian's source index" >&2
    exit 1
fi

compiler="$(x86_64-w64-mingw32-gcc-posix -dumpfullversion) $(x86_64-w64-mingw32-ld --version | head -1)"
key="$versions| $compiler | $(cat "$toolchain" "$0" | sha256sum | cut -c1-16)"
if [ -f "$prefix/.stamp" ] && [ "$(cat "$prefix/.stamp")" = "$key" ]; then
    exit 0
fi

src="$deps/src"
rm -rf "$src" "$prefix" "$deps/build"
mkdir -p "$src" "$prefix" "$deps/build"
for pv in $versions; do
    (cd "$src" && apt-get "${apt_opts[@]}" -qq source "$pv" >/dev/null)
done

cmake_common=(
    -DCMAKE_TOOLCHAIN_FILE="$toolchain"
    -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_INSTALL_PREFIX="$prefix"
    -DCMAKE_POSITION_INDEPENDENT_CODE=ON
)

png_src="$(find "$src" -maxdepth 1 -type d -name 'libpng1.6-*' | head -1)"
cmake -S "$png_src" -B "$deps/build/png" "${cmake_common[@]}" \
    -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DPNG_HARDWARE_OPTIMIZATIONS=OFF -Dld-version-script=OFF \
    -DSKIP_INSTALL_PROGRAMS=ON -DSKIP_INSTALL_EXECUTABLES=ON -DSKIP_INSTALL_FILES=ON >/dev/null
cmake --build "$deps/build/png" -j"$jobs" >/dev/null
cmake --install "$deps/build/png" >/dev/null

jpeg_src="$(find "$src" -maxdepth 1 -type d -name 'libjpeg-turbo-*' | head -1)"
# No SIMD: it needs an assembler the cross toolchain does not bring.
cmake -S "$jpeg_src" -B "$deps/build/jpeg" "${cmake_common[@]}" \
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF \
    -DWITH_JPEG8=OFF -DWITH_12BIT=OFF >/dev/null
cmake --build "$deps/build/jpeg" -j"$jobs" --target jpeg-static >/dev/null
install -d "$prefix/include" "$prefix/lib"
install -m 644 "$deps/build/jpeg/libjpeg.a" "$prefix/lib/libjpeg.a"
# jpegint.h too: the framework includes the library with JPEG_INTERNALS.
install -m 644 "$jpeg_src/jpeglib.h" "$jpeg_src/jmorecfg.h" "$jpeg_src/jerror.h" "$jpeg_src/jpegint.h" \
    "$prefix/include/"
# The framework includes the library inside a namespace after <windows.h>,
# whose rpcndr.h already declares boolean (unsigned char, the same type) at
# global scope; the framework's code names the namespace's own, so declare it
# there unconditionally.
sed '/#ifndef __RPCNDR_H__/,/#endif/c\typedef unsigned char boolean;' \
    "$deps/build/jpeg/jconfig.h" > "$prefix/include/jconfig.h"
grep -q '^typedef unsigned char boolean;' "$prefix/include/jconfig.h"

sndfile_src="$(find "$src" -maxdepth 1 -type d -name 'libsndfile-*' | head -1)"
# Without the external codec libraries: FLAC would come only together with
# Ogg, Vorbis and Opus, four more cross-builds. WAV, AIFF and the other
# built-in formats remain.
cmake -S "$sndfile_src" -B "$deps/build/sndfile" "${cmake_common[@]}" \
    -DBUILD_SHARED_LIBS=OFF -DENABLE_EXTERNAL_LIBS=OFF -DENABLE_MPEG=OFF \
    -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_TESTING=OFF -DENABLE_CPACK=OFF \
    -DENABLE_PACKAGE_CONFIG=OFF -DINSTALL_PKGCONFIG_MODULE=OFF >/dev/null
cmake --build "$deps/build/sndfile" -j"$jobs" --target sndfile >/dev/null
install -m 644 "$deps/build/sndfile/libsndfile.a" "$prefix/lib/libsndfile.a"
install -m 644 "$sndfile_src/include/sndfile.h" "$prefix/include/sndfile.h"

echo "$key" > "$prefix/.stamp"
echo "build-deps: built $versions into $prefix"
