#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing and builds the Windows program with Debian's
# mingw-w64 cross compiler: build-windows/sparvik.exe. With CI=true warnings
# are errors.
set -eu
cd "$(dirname "$0")/.."
# g++ and libpng-dev: the icon is drawn from the logo on the build machine.
tools/install-packages.sh cmake ninja-build g++-mingw-w64-x86-64-posix g++ libpng-dev \
    libfast-float-dev libfmt-dev

# The exe.
werror=OFF
[ "${CI:-}" = true ] && werror=ON
cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=windows/mingw-toolchain.cmake \
    -DCMAKE_BUILD_TYPE=MinSizeRel -DSPARVIK_WERROR=$werror >/dev/null
cmake --build build-windows --target sparvik
echo "Built build-windows/sparvik.exe"

# The installer and the portable zip.
tools/windows-package.sh
