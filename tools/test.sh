#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs the whole test suite.
# With CI=true warnings are errors. The Swedish locale of one test is made
# into the build folder (from the locales package), not installed.
set -eu
cd "$(dirname "$0")/.."
tools/install-packages.sh cmake ninja-build g++ qt6-base-dev libpng-dev libgtest-dev libbenchmark-dev \
    libfast-float-dev libfmt-dev locales fonts-dejavu-core fonts-liberation2 qt6ct qt6-translations-l10n \
    xvfb xauth xdotool x11-utils

werror=OFF
[ "${CI:-}" = true ] && werror=ON
cmake -S . -B build -G Ninja -DBUILD_TESTING=ON -DSPARVIK_WERROR=$werror
cmake --build build
ctest --test-dir build --output-on-failure
