#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package for the release this machine runs, from a clean
# copy of the sources, and checks it with lintian. Installs what it needs.
# The packages land in build-package/, or in the folder given.
set -eu
cd "$(dirname "$0")/.."
out=${1:-build-package}
tools/install-packages.sh build-essential file dpkg-dev debhelper lintian desktop-file-utils appstream \
    cmake ninja-build qt6-base-dev libpng-dev libfast-float-dev libfmt-dev

# The changelog and the metainfo are written by hand: they must be at the
# version of CMakeLists.txt.
cmake -P tools/check-version.cmake
version=$(dpkg-parsechangelog -l packaging/debian/changelog -S Version)
desktop-file-validate packaging/org.example.Sparvik.desktop
appstreamcli validate --no-net packaging/org.example.Sparvik.metainfo.xml

# dpkg-buildpackage writes next to the source folder: build in a scratch copy.
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
mkdir "$stage/sparvik-$version"
tar --exclude-vcs --exclude='./build*' --exclude=node_modules -cf - . | tar -xf - -C "$stage/sparvik-$version"
cp -R packaging/debian "$stage/sparvik-$version/debian"
(cd "$stage/sparvik-$version" &&
    DEB_BUILD_OPTIONS="parallel=$(nproc) ${DEB_BUILD_OPTIONS:-}" dpkg-buildpackage -b -us -uc)

mkdir -p "$out"
rm -f "$out"/sparvik*.deb
cp "$stage"/*.deb "$out"/
deb="$out/sparvik_${version}_$(dpkg --print-architecture).deb"
# dpkg-shlibdeps fails the build when it cannot work out the libraries; make
# sure its result is really there.
dpkg-deb -f "$deb" Depends | grep -q 'libc6' || { echo "$deb has no library dependencies" >&2; exit 1; }
lintian --fail-on error,warning "$out"/sparvik*.deb
echo "Built $deb"
