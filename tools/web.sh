#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the page into build-web/ and serves it on
# http://127.0.0.1:8080 (with --build-only: builds and stops). With CI=true
# warnings are errors.
set -eu
cd "$(dirname "$0")/.."
tools/install-packages.sh cmake ninja-build emscripten libfast-float-dev libfmt-dev python3

# Emscripten's optimiser needs Debian's JavaScript parser, also when another
# node comes first on PATH.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
werror=OFF
[ "${CI:-}" = true ] && werror=ON
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DSPARVIK_WERROR=$werror >/dev/null
cmake --build build-web

[ "${1:-}" = --build-only ] && exit 0
echo "Sparvik: http://127.0.0.1:8080/"
exec python3 -m http.server 8080 --bind 127.0.0.1 --directory build-web/site
