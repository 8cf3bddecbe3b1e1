#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds every file a release ships into dist/, from what is committed at
# HEAD (a clean export, so nothing uncommitted or left in a build folder gets
# in), and SHA256SUMS for them:
#
#   sparvik_VERSION_debian12_amd64.deb  sparvik_VERSION_debian13_amd64.deb
#   sparvik-VERSION-setup.exe           sparvik-VERSION-windows.zip
#   sparvik-VERSION-web.zip             SHA256SUMS
#
#   tools/release.sh [PART...]   PART: debian12 debian13 windows web (all by
#                                default; only those given otherwise)
#
# The package of this machine's Debian release is built here; the other in a
# fresh root, after the test suite passed there; each is then installed into
# a fresh root and started (tools/release-check.sh, as CI does). The Windows
# installer is tested under Wine before it is kept.
# Needs root.
set -eu
cd "$(dirname "$0")/.."
parts=${*:-debian12 debian13 windows web}
for part in $parts; do
    case $part in
    debian12 | debian13 | windows | web) ;;
    *) echo "unknown part '$part': debian12, debian13, windows or web" >&2 && exit 1 ;;
    esac
done
# What ships is built with warnings as errors, as CI builds it.
export CI=true
tools/install-packages.sh git zip coreutils
# Dates inside the archives are the commit's, not the build's.
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH
version=$(sed -n 's/^project(sparvik VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
[ -z "$(git status --porcelain --untracked-files=no)" ] ||
    echo "Note: uncommitted changes are not part of the release, which is made from $(git rev-parse --short HEAD)" >&2

dist=$(pwd)/dist
rm -rf "$dist"
mkdir -p "$dist"
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
git archive --format=tar --prefix=sparvik/ HEAD | tar -xf - -C "$stage"
src=$stage/sparvik
# shellcheck source=/dev/null
this_release=$(. /etc/os-release && echo "$VERSION_CODENAME")

for part in $parts; do
    echo "== $part"
    case $part in
    debian12 | debian13)
        case $part in
        debian12) release=bookworm ;;
        *) release=trixie ;;
        esac
        if [ "$release" = "$this_release" ]; then
            "$src/tools/package.sh" "$stage/$part"
            "$src/tools/release-check.sh" "$release" "$stage/$part/sparvik_${version}_amd64.deb"
        else
            "$src/tools/release-check.sh" "$release"
            mv "$src/build-$release" "$stage/$part"
        fi
        cp "$stage/$part/sparvik_${version}_amd64.deb" "$dist/sparvik_${version}_${part}_amd64.deb"
        ;;
    windows)
        "$src/tools/windows.sh"
        "$src/tests/windows/installer-test.sh" "$src/build-windows/sparvik-$version-setup.exe"
        cp "$src/build-windows/sparvik-$version-setup.exe" "$src/build-windows/sparvik-$version-windows.zip" "$dist/"
        ;;
    web)
        "$src/tools/web.sh" --build-only
        mv "$src/build-web/site" "$stage/sparvik-$version-web"
        find "$stage/sparvik-$version-web" -exec touch -d "@$SOURCE_DATE_EPOCH" {} +
        (cd "$stage" && find "sparvik-$version-web" | LC_ALL=C sort | zip -q -X -D "$dist/sparvik-$version-web.zip" -@)
        ;;
    esac
done

(cd "$dist" && sha256sum -- * >"$stage/SHA256SUMS" && mv "$stage/SHA256SUMS" .)
echo "== dist/"
cat "$dist/SHA256SUMS"
