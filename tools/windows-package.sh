#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Packs build-windows/sparvik.exe (tools/windows.sh builds it) into the
# installer sparvik-VERSION-setup.exe and the portable
# sparvik-VERSION-windows.zip, both in build-windows/. Installs what it needs.
set -eu
cd "$(dirname "$0")/.."
tools/install-packages.sh nsis zip
out=build-windows
exe=$out/sparvik.exe
icon=$out/icons/sparvik.ico  # the exe's own, made by its build
for file in "$exe" "$icon"; do
    [ -f "$file" ] || { echo "no $file: tools/windows.sh builds it" >&2; exit 1; }
done
version=$(sed -n 's/^project(sparvik VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
# Windows' version resources take four numbers.
version4=$(echo "$version.0.0.0" | cut -d. -f1-4)

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
# Plain text for Notepad: CRLF line ends and a byte-order mark, so that any
# Notepad shows the Swedish letters.
windows_text() {
    printf '\357\273\277' >"$2"
    sed "s/@VERSION@/$version/g; s/\$/\r/" "$1" >>"$2"
}
cp "$exe" "$stage/sparvik.exe"
windows_text LICENSE "$stage/LICENSE.txt"
windows_text windows/README-windows.txt "$stage/README.txt"

setup=$out/sparvik-$version-setup.exe
makensis -V2 -WX -DVERSION="$version" -DVERSION4="$version4" -DEXE="$stage/sparvik.exe" \
    -DLICENSE="$stage/LICENSE.txt" -DOUTFILE="$(realpath "$setup")" -DICON="$(realpath "$icon")" \
    windows/installer.nsi

# The same archive from the same commit: fixed times, no extra attributes.
zip=$out/sparvik-$version-windows.zip
touch -d "@${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || date +%s)}" "$stage"/*
rm -f "$zip"
(cd "$stage" && zip -q -X -D "$OLDPWD/$zip" sparvik.exe README.txt LICENSE.txt)
echo "Built $setup ($(wc -c <"$setup") bytes) and $zip ($(wc -c <"$zip") bytes) from $exe ($(wc -c <"$exe") bytes)"
