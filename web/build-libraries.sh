#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds zlib and libpng for WebAssembly from Debian's own source packages
# into the given folder (default build-web/libraries): lib/ and include/.
# Emscripten's own ports would fetch them from the internet.
set -eu
out=$(realpath -m "${1:-build-web/libraries}")
[ -f "$out/lib/libpng.a" ] && [ -f "$out/lib/libz.a" ] && exit 0

# apt-get source needs source entries: the machine's own archives, as
# deb-src, next to its deb entries. The security archive's sources may be
# unreachable where its binaries are mirrored, so only the release's own
# suites are used. They go into a scratch apt configuration of their own,
# lists included, so that the machine's apt is left as it was.
work="$out/src"
rm -rf "$work"
mkdir -p "$work/apt/sources.list.d" "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$out/lib" \
    "$out/include"
chmod -R 755 "$work"  # apt downloads as its own user
# Entries that are already deb-src come out the same: each is kept once.
set -- /etc/apt/sources.list.d/*.sources
if [ -f "$1" ]; then
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         /(^|\n)Types:[^\n]*deb/ && !/(^|\n)Suites:[^\n]*-security/ {
             sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); if (!seen[$0]++) print }' "$@"
fi >"$work/apt/sources.list.d/deb-src.sources"
# The one-line format of older installations.
for sources in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$sources" ] || continue
    sed -n '/-security/d; s/^deb[[:space:]]\+\(\[[^]]*\][[:space:]]*\)\?//p' "$sources" |
        awk 'NF >= 3 { printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents:", $1, $2
                       for (i = 3; i <= NF; ++i) printf " %s", $i; printf "\n\n" }'
done >>"$work/apt/sources.list.d/deb-src.sources"
apt_scratch() {
    apt-get -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$work/apt/sources.list.d" \
        -o Dir::State::Lists="$work/apt/lists" -o Dir::Cache="$work/apt/cache" "$@"
}
# An archive without sources fails here but leaves the others usable.
apt_scratch update -qq || echo "some package lists could not be updated; trying the sources anyway" >&2

cd "$work"
if ! apt_scratch source -qq zlib libpng1.6 >source.log 2>&1; then
    grep -v "^dpkg-source: info" source.log >&2
fi
zlib=$(find . -maxdepth 1 -type d -name 'zlib-*' | head -n 1)
png=$(find . -maxdepth 1 -type d -name 'libpng1.6-*' | head -n 1)
if [ -z "$zlib" ] || [ -z "$png" ]; then
    echo "the zlib and libpng sources could not be fetched" >&2
    exit 1
fi

(cd "$zlib" && CFLAGS=-O2 emconfigure ./configure --static --prefix="$out" >/dev/null && emmake make -j2 libz.a >/dev/null &&
    cp libz.a "$out/lib/" && cp zlib.h zconf.h "$out/include/")

emcmake cmake -S "$png" -B "$work/png-build" -DCMAKE_BUILD_TYPE=Release -DPNG_SHARED=OFF -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DZLIB_LIBRARY="$out/lib/libz.a" \
    -DZLIB_INCLUDE_DIR="$out/include" -DCMAKE_INSTALL_PREFIX="$out" >/dev/null
cmake --build "$work/png-build" -j2 >/dev/null
cmake --install "$work/png-build" >/dev/null
[ -f "$out/lib/libpng.a" ] || cp "$out"/lib/libpng16.a "$out/lib/libpng.a"
rm -rf "$work"
